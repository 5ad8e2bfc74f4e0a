#pragma once

#include "engine/drawobjects/text_box.h"

#include <optional>
#include <set>

namespace tessaly {

class RTF;
enum class RtfError;

/// Prints the value of an expression, formatted with a picture or taken as rich text.
class tsField : public TextBox {
public:
    explicit tsField(QPoint origin = {}, QSize size = {0, 0});

    DrawObjectType ObjType() const override;
    std::unique_ptr<tsRectangle> Clone() const override;

    bool ImportCfg(const ReadContext& context) override;
    void ExportCfg(RecordWriter& file) const override;

    bool InitExpressions(ExpressionScope& section) override;
    void ExecuteExpressions() override;
    void PrintInit() override;
    bool Ok2Print() override;
    int Print(const PrintContext& context) override;

    /// `Print`, with `value` in place of the expression's when one is given.
    int PrintValue(const PrintContext& context, const std::optional<QString>& value);

    /// The lowest row that printing the present value anew would use, found without printing it. A text that
    /// grows counts with its lines; rich text with its designed height.
    int ForeseenBottom(const PrintContext& context) const;

    /// Where the next line of a text that goes on begins, in the band's own coordinates; nothing when none
    /// goes on.
    std::optional<int> NextLineTop() const;

    /// The value that is being printed, or was printed last.
    const QString& PrintText() const { return printText_; }
    /// How many of its characters are printed while more is pending; otherwise -1.
    int ResumePos() const { return resumePos_; }

    std::vector<ObjectProperty> Properties() const override;
    std::vector<ObjectAttribute> Attributes() const override;

    /// Rich text brings its own alignment, so such a field ignores this.
    void _SetTextAlign(std::optional<TextAlignment> alignment) override;
    void _SetFieldSpecs(const FieldSettings& settings, ExpressionScope& section) override;
    /// Sizes the box for the expression's present value, and aligns a number to the right.
    bool AutoSize(std::optional<int> printAreaWidth = {}) override;
    void BindExpressions(ExpressionScope* section) override;

    QString Expression;
    Block ExpBlk;
    QString Picture;
    bool PrintDups = true; ///< When false, a value that reads like the one printed last is left out.
    /// The height follows the text, and what does not fit on the page continues on the next.
    bool VertShrink = false;
    bool RTFStream = false;

protected:
    StateCodes States() const override;
    QString DesignText() const override;

private:
    static constexpr int NothingPending = -1;

    bool HasPendingText() const { return resumePos_ != NothingPending; }
    bool RepeatsLastValue() const;
    struct Formatted {
        QString text;
        bool isNumber = false;
    };
    /// The expression's value through the picture; nothing when it fails.
    std::optional<Formatted> FormatValue(const PrintContext& context) const;
    void StartValue(const PrintContext& context, const std::optional<QString>& value);
    void ParseRichText();
    /// Once in a run for each kind of damage, as every row may bring the same.
    void WarnOfRefused(RtfError error);
    void EndValue();
    /// The request that lays out what is pending, from the character that comes next.
    DrawTextRecord PendingRequest(const PrintContext& context, const PlainTextFormat& plainFormat) const;
    int PrintPendingText(const PrintContext& context);
    /// The lowest row, in the band's own coordinates, that the next line of a text that goes on needs of
    /// the page, as `PrintPendingText` fits it.
    int NextLineBottom(const PrintContext& context) const;
    /// Where the lines of a box that shrinks and grows to its text may go down to on this page.
    int LowestLine(const PrintContext& context) const;
    /// Ends the request with the last line that fits on the page, and answers the box around those lines.
    BoundingBox FitToText(const PrintContext& context, DrawTextRecord& request) const;

    QString printText_;
    bool printsNumber_ = false;
    QString shownText_; ///< What `printText_` shows as: asterisks for a number too wide for the box.
    int resumePos_ = NothingPending;
    std::shared_ptr<const RTF> richText_;
    std::set<RtfError> warnedOf_;
};

} // namespace tessaly
