#pragma once

#include "platform/graphics/color.h"

#include <QString>

#include <array>

namespace tessaly {

// The format of a text, as `tsDrawText` takes it. Positions in the text count from 1.

struct FontTableEntry {
    static constexpr int MaxFaceName = 31;

    int nFontNumber = 0;
    int nFamily = 0; ///< A `FontFamily`, or any other number for none.
    int nCharSet = 0;
    int nPitch = 0;
    QString szFaceName = {};
};

using ColorTableEntry = Color;

/// The codes of `ParaPropEntry::nAlignment`. Any other number justifies too.
namespace ParaAlignment {
enum : int { Left = 0, Center = 1, Right = 2, Justify = 4 };
}

/// Governs the lines that start at or before `nLastChar`; the last entry governs the rest of the text.
struct ParaPropEntry {
    static constexpr int MaxTabs = 20;

    int nLeftIndent = 0;  ///< Twips.
    int nRightIndent = 0; ///< Twips, or negated units.
    int nFirstIndent = 0; ///< Twips, added for the line that starts at `nFirstChar`.
    int nAlignment = ParaAlignment::Left;
    std::array<int, MaxTabs> aTabs = {}; ///< Twips when the first is positive, else negated units.
    int nTabCount = 0;
    int nFirstChar = 0;
    int nLastChar = 0;
};

/// The codes of `ChrPropEntry::nOrientation`, named for the way the text then runs.
namespace TextTurn {
enum : int { Up = 900, UpsideDown = 1800, Down = 2700 };
}

/// Governs the characters from `nFirstChar` up to the next entry's.
struct ChrPropEntry {
    int nFontNumber = 0;
    bool lBold = false;
    bool lItalic = false;
    bool lUnderline = false;
    bool lStrikeOut = false;
    int nSize = 0; ///< Half-points, or the negated em size in units; 0 is the default size.
    int nColorIndex = 0;
    int nFirstChar = 0;
    int nEscapement = 0;  ///< Turns the font, in tenths of a degree.
    int nOrientation = 0; ///< The first run's turns the whole layout.
};

} // namespace tessaly
