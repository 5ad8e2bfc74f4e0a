#pragma once

#include <algorithm>
#include <limits>
#include <vector>

namespace tessaly::chart {

class Node;

/// The values that an axis must show.
struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    bool wholeNumbers = true;

    bool IsEmpty() const { return low > high; }
    double Span() const { return high - low; }
    void Include(double value);
};

/// The ends and steps of a value axis. The minimum lies below the maximum, and the steps are few enough to
/// draw.
struct Scale {
    double min = 0;
    double max = 1;
    double base = 0; ///< Where bars start; within the ends.
    double major = 1;
    double minor = 1;
    double origin = 0; ///< What the steps are counted from.

    /// Where the value lies, from 0 to 1; a value beyond an end lies on it.
    double Fraction(double value) const { return (std::clamp(value, min, max) - min) / (max - min); }
    bool Contains(double value) const { return min <= value && value <= max; }
    std::vector<double> Ticks(double step) const;
};

/// The room along an axis, in units.
struct AxisRoom {
    double length;
    double labelPitch; ///< What one label needs to stand clear of the next.
};

/// The axis's fixed settings where they make sense, and round figures that hold the range for the rest.
/// Without `fixedSettings` the axis's fixed ends and steps do not count.
Scale ChooseScale(const Node& axis, Range range, AxisRoom room, bool fixedSettings = true);

/// Whether the axis has ends of its own.
bool HasFixedEnds(const Node& axis);

/// Writes the scale into those settings of the axis that are automatic.
void PublishScale(const Scale& scale, Node& axis);

} // namespace tessaly::chart
