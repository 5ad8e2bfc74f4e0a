#pragma once

#include "platform/graphics/color.h"

namespace tessaly::chart {

/// The colour of series number `index`, from 0. Neighbours differ clearly, however many there are.
Color SeriesColor(int index);

/// The colour moved that part of the way to white or, for a negative amount, to black.
Color Shade(Color color, double amount);

/// The shades of a fill colour that go with it.
inline constexpr double secondShade = 0.5;
inline constexpr double outlineShade = -0.12;
inline constexpr double sideShade = -0.28;
inline constexpr double topShade = 0.25;

/// Whether white text reads better on it than dark text.
bool IsDark(Color color);

} // namespace tessaly::chart
