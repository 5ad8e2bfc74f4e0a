#pragma once

#include <QStringView>

#include <optional>

namespace tessaly {

enum class RtfAction {
    Character,
    // Destinations
    FontTable,
    ColorTable,
    SkipGroup,
    SkipGroupIfUnknown,
    // Input
    RawBytes,
    HexByte,
    // Character properties
    Plain,
    Bold,
    Italic,
    Underline,
    FontNumber,
    FontSize,
    ColorIndex,
    // Paragraph properties
    PlainParagraph,
    LeftIndent,
    RightIndent,
    FirstIndent,
    Alignment,
    TabStop,
    // Tables and document defaults
    Family,
    CharSet,
    Pitch,
    Red,
    Green,
    Blue,
    DefaultTab,
    DefaultFont,
};

struct RtfKeyword {
    QStringView name;
    RtfAction action;
    int defaultValue = 0;
    bool ignoresParameter = false;

    int ValueFor(std::optional<int> parameter) const
    {
        return ignoresParameter ? defaultValue : parameter.value_or(defaultValue);
    }
};

/// The control word or symbol of that name, in any case; null for one that the reader does not know.
const RtfKeyword* FindRtfKeyword(QStringView name);

} // namespace tessaly
