#pragma once

#include "engine/drawobjects/text/text_format.h"

namespace tessaly {

/// The number that stands in front of each object in a report file.
enum class DrawObjectType : int {
    Ellipse = 1,
    Field = 2,
    Line = 3,
    Picture = 4,
    Rectangle = 5,
    Text = 6,
    EmbeddedSection = 7,
    FixedField = 8,
    ColField = 9,
    SumField = 10,
    RowField = 11,
    TotalField = 12,
    TagField = 13,
    Graph = 14,
};

/// The numbers are those of the report file.
enum class TextAlignment : int {
    Left = ParaAlignment::Left,
    Center = ParaAlignment::Center,
    Right = ParaAlignment::Right,
    Justify = ParaAlignment::Justify,
};

/// The selection handles, named for their places as drawn.
enum class StretchHandle {
    None = 0,
    LowerMiddle = 4,
    LeftMiddle = 5,
    UpperLeft = 6,
    LowerLeft = 7,
    RightMiddle = 8,
    UpperRight = 9,
    LowerRight = 10,
    UpperMiddle = 11,
};

enum class EditActionCode { Cut = 1, Paste = 2, Delete = 3, Copy = 4 };

} // namespace tessaly
