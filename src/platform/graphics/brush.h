#pragma once

#include "platform/graphics/color.h"

namespace tessaly {

/// The numbers are those of the report file. Any other number is a hatch without lines.
enum class BrushStyle : int {
    Hollow = -2,
    Solid = -1,
    Horizontal = 0,
    Vertical = 1,
    ForwardDiagonal = 2,  ///< Runs down to the right.
    BackwardDiagonal = 3, ///< Runs up to the right.
    Cross = 4,
    DiagonalCross = 5,
};

constexpr bool IsHatch(BrushStyle style)
{
    return style != BrushStyle::Hollow && style != BrushStyle::Solid;
}

/// What shapes are filled with; solid white by default.
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Color color = Colors::White;

    bool operator==(const Brush&) const = default;
};

inline constexpr Brush WhiteBrush{};
inline constexpr Brush HollowBrush{BrushStyle::Hollow};

} // namespace tessaly
