#pragma once

#include "engine/drawobjects/text/text_format.h"

#include <QString>

#include <vector>

namespace tessaly {

enum class RtfError {
    None = 0,
    UnmatchedClosingBrace = 1,
    UnclosedGroup = 3,
    BadHexDigit = 4,
    UnexpectedEnd = 7,
    NestedTooDeeply = 8, ///< groups inside groups beyond `deepestRtfNesting`
};

/// More groups open at once than any document needs.
inline constexpr int deepestRtfNesting = 1000;

/// Rich text in the form that the layout engine takes.
struct RtfDocument {
    QString text;
    std::vector<FontTableEntry> fonts;
    std::vector<ColorTableEntry> colors;
    std::vector<ParaPropEntry> paragraphs; ///< One for each paragraph mark; none for the text after the last.
    std::vector<ChrPropEntry> runs;
    RtfError error = RtfError::None; ///< With an error, the rest is what was read up to it.
};

/// Reads the subset of the Rich Text Format that reports print. Each character of `source` stands for its
/// Windows-1252 byte; the text comes out decoded by the character set of each run's font.
RtfDocument ParseRtf(QStringView source);

} // namespace tessaly
