/*
 * Chooses the ends and steps of a value axis and counts out its ticks. ChooseScale takes over the
 * fixed settings that can be drawn, widens a range without extent, and fills the gaps with round
 * figures from RoundStep. The order matters, since the step depends on the range and automatic
 * ends depend on the step. PublishScale writes the result back to the axis.
 */
#include "drawing/scale.h"

#include "objects/node.h"

#include <cmath>

namespace tessaly::chart {
namespace {

using enum ChartPropertyId;

/// Forgives the noise of binary fractions when a value is counted in steps.
constexpr double tolerance = 1e-7;
/// Lines that are closer than this many units run together.
constexpr double closestLines = 2;
constexpr double largestFigure = 1e40;

/// Whether a double can tell enough values apart between the two.
bool IsSpan(double low, double high)
{
    const double size = std::max({std::abs(low), std::abs(high), 1e-6});
    return size < largestFigure && high - low > size * 1e-8;
}

double StepsBelow(double value, double step)
{
    return std::floor(value / step + tolerance);
}

double StepsAbove(double value, double step)
{
    return std::ceil(value / step - tolerance);
}

/// The smallest of 1, 2 and 5 times a power of ten that covers the range in few enough steps.
double RoundStep(const Range& range, AxisRoom room)
{
    // At least 2 steps must be allowed, or a range across zero such as -1 to 1 would never fit and
    // the loop below would not end. A range of 0 to 87 with room for 7 steps rejects 10, which
    // needs 9, and takes 20, which needs 5.
    const double mostSteps = std::clamp(std::floor(room.length / room.labelPitch), 2.0, 10.0);
    const double least = std::max(range.Span() / mostSteps, range.wholeNumbers ? 1.0 : 0.0);
    for (int exponent = static_cast<int>(std::floor(std::log10(least)));; ++exponent) {
        for (const int digit : {1, 2, 5}) {
            const double step = digit * std::pow(10.0, exponent);
            if (StepsAbove(range.high, step) - StepsBelow(range.low, step) <= mostSteps)
                return step;
        }
    }
}

bool IsDrawable(double step, double span, AxisRoom room)
{
    return step > 0 && step < largestFigure && span / step <= room.length / closestLines;
}

/// A range without extent is measured from zero.
Range Widened(Range range)
{
    if (range.IsEmpty() || !IsSpan(range.low, range.high))
        range.Include(0);
    // A lone 5 becomes 0 to 5; an empty range or nothing but zeros becomes 0 to 10.
    return IsSpan(range.low, range.high) ? range : Range{0, 10};
}

} // namespace

void Range::Include(double value)
{
    low = std::min(low, value);
    high = std::max(high, value);
    wholeNumbers = wholeNumbers && value == std::floor(value);
}

std::vector<double> Scale::Ticks(double step) const
{
    const double first = StepsAbove(min - origin, step);
    const int count = static_cast<int>(StepsBelow(max - origin, step) - first) + 1;
    std::vector<double> ticks;
    for (int tick = 0; tick < count; ++tick) {
        const double value = origin + (first + tick) * step;
        ticks.push_back(std::abs(value) < step * tolerance ? 0 : value);
    }
    return ticks;
}

bool HasFixedEnds(const Node& axis)
{
    return !axis.Get<bool>(AxisYAutoSize) && IsSpan(axis.Get<double>(AxisYMin), axis.Get<double>(AxisYMax));
}

Scale ChooseScale(const Node& axis, Range range, AxisRoom room, bool fixedSettings)
{
    const bool fixedEnds = fixedSettings && HasFixedEnds(axis);
    if (fixedEnds) {
        range = {.wholeNumbers = range.wholeNumbers && !range.IsEmpty()};
        range.Include(axis.Get<double>(AxisYMin));
        range.Include(axis.Get<double>(AxisYMax));
    }
    range = Widened(range);

    Scale scale{.min = range.low, .max = range.high, .major = axis.Get<double>(AxisYStepMajor)};
    const bool fixedSteps =
        fixedSettings && !axis.Get<bool>(AxisYAutoStep) && IsDrawable(scale.major, range.Span(), room);
    if (!fixedSteps)
        scale.major = RoundStep(range, room);
    if (!fixedEnds) {
        scale.min = StepsBelow(range.low, scale.major) * scale.major;
        // A range of 0 to 1e-8 with a fixed step of 1 rounds to 0 at both ends, and Fraction still
        // needs an extent to divide by.
        scale.max = std::max(StepsAbove(range.high, scale.major) * scale.major, scale.min + scale.major);
    }

    scale.minor = axis.Get<double>(AxisYStepMinor);
    if (!fixedSteps || scale.minor > scale.major || !IsDrawable(scale.minor, scale.max - scale.min, room))
        scale.minor = scale.major / 2;

    const double base = axis.Get<double>(AxisYBase);
    scale.base = std::clamp(fixedEnds && std::isfinite(base) ? base : 0, scale.min, scale.max);
    // Steps are counted from the base only if clamping has not moved it. Ends of 5 and 45 with a
    // base of 5 and a step of 10 give ticks at 5, 15 and so on up to 45.
    scale.origin = fixedEnds && fixedSteps && scale.base == base ? base : 0;
    return scale;
}

void PublishScale(const Scale& scale, Node& axis)
{
    // The automatic flags stay set, so the next drawing chooses afresh instead of taking these
    // figures for fixed ones.
    if (axis.Get<bool>(AxisYAutoSize)) {
        axis.Assign(AxisYMin, scale.min);
        axis.Assign(AxisYMax, scale.max);
    }
    if (axis.Get<bool>(AxisYAutoStep)) {
        axis.Assign(AxisYStepMajor, scale.major);
        axis.Assign(AxisYStepMinor, scale.minor);
    }
}

} // namespace tessaly::chart
