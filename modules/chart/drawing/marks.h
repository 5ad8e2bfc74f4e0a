#pragma once

#include "drawing/plot_space.h"

#include <memory>

namespace tessaly::chart {

struct Chart;
class ValueLabels;

/// What stands between the axes: one kind of bars, or lines.
class Marks {
public:
    virtual ~Marks() = default;

    virtual Range ValueRange() const = 0;
    /// The length in units that the depth is a part of.
    virtual double DepthMeasure(const PlotSpace& space) const = 0;
    /// The room that a value's label needs beyond its mark, when the widest has that size.
    virtual double LabelReach(const PlotSpace& space, QSizeF label) const = 0;

    /// What lies behind the grid.
    virtual void DrawBackdrop(const PlotSpace&) {}
    /// `labels` is null unless the values are shown.
    virtual void Draw(const PlotSpace& space, ValueLabels* labels, QSizeF widestLabel) = 0;
};

std::unique_ptr<Marks> MakeBars(Chart& chart);
std::unique_ptr<Marks> MakeStacks(Chart& chart);
std::unique_ptr<Marks> MakeLines(Chart& chart);

} // namespace tessaly::chart
