#pragma once

#include "platform/graphics/color.h"

namespace tessaly {

/// The numbers are those of the report file. Any other number draws solid.
enum class PenStyle : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

/// What lines and outlines are drawn with; a black hairline by default.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 0; ///< In units, centred on the line; 0 is a hairline.
    Color color = Colors::Black;

    bool operator==(const Pen&) const = default;
};

inline constexpr Pen BlackPen{};
inline constexpr Pen NullPen{PenStyle::Null};

} // namespace tessaly
