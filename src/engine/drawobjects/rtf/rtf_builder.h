#pragma once

#include "engine/drawobjects/rtf/rtf_document.h"
#include "engine/drawobjects/rtf/rtf_keywords.h"

#include <unordered_map>
#include <vector>

namespace tessaly {

/// Gives meaning to the groups, keywords and characters of rich text, and collects the result.
class RtfBuilder {
public:
    /// False when the groups would nest deeper than `deepestRtfNesting`.
    bool PushState();
    /// False when no group is open.
    bool PopState();
    bool HasOpenGroup() const { return !enclosing_.empty(); }
    bool IsSkipping() const { return state_.destination == Destination::Skip; }

    /// `keyword` is null for one that is unknown.
    void TranslateKeyword(const RtfKeyword* keyword, std::optional<int> parameter);
    void DispatchChar(QChar character);

    RtfDocument TakeDocument() { return std::move(document_); }

private:
    enum class Destination { Text, Skip, FontTable, ColorTable };

    struct RtfGroupState {
        ChrPropEntry run;
        ParaPropEntry paragraph;
        Destination destination = Destination::Text;
    };

    void Apply(RtfAction action, int value);
    void ResetRun();
    void ResetParagraph();
    void AddTabStop(int twips);
    void SetComponent(std::uint8_t Color::*component, int value);
    FontTableEntry* GetCurrentFontTable();
    FontTableEntry& DefineCurrentFont();
    void AddTextChar(QChar character);
    int Length() const { return static_cast<int>(document_.text.size()); }

    RtfDocument document_;
    std::unordered_map<int, std::size_t> fontIndex_; ///< where each font number is in the font table
    RtfGroupState state_;
    std::vector<RtfGroupState> enclosing_;
    bool skipIfUnknown_ = false;
    int defaultTabWidth_ = 720;
    int defaultFont_ = 0;
};

} // namespace tessaly
