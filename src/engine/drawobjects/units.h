#pragma once

#include <algorithm>
#include <cmath>

namespace tessaly {

/// The nearest whole number of report units, halves away from zero. The limit lies far beyond any paper and
/// keeps sums of a damaged file's figures within an `int`.
inline int RoundToUnits(double value)
{
    constexpr double limit = 10'000'000;
    return static_cast<int>(std::lround(std::clamp(value, -limit, limit)));
}

} // namespace tessaly
