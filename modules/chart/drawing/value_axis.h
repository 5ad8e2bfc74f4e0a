#pragma once

#include "drawing/caption.h"
#include "drawing/scale.h"
#include "engine/graphs/chart_codes.h"

#include <QPointF>
#include <QSizeF>

namespace tessaly::chart {

struct Chart;
struct PlotSpace;

/// The scale of one Y axis, and its figures.
class ValueAxis {
public:
    /// `side` is `GraphAxisYLeft` or `GraphAxisYRight`.
    ValueAxis(Chart& chart, ChartPropertyId side);

    /// The right axis shows only when it has a title, a header or a scale of its own.
    bool IsShown() const;

    /// Chooses the scale for an axis of that length.
    void Fit(const Range& range, double length);
    const Scale& CurrentScale() const { return scale_; }
    /// That of the widest figure; null when the axis is not shown.
    QSizeF LabelSize() const { return labelSize_; }

    /// Writes the figures at that distance from the plot, and tells the axis's settings what was drawn.
    void Draw(const PlotSpace& space, double distance);

private:
    Caption Label(double value) const;
    QSizeF MeasureLabels() const;

    Chart& chart_;
    Node& axis_;
    bool isLeft_;
    Caption style_;
    Scale scale_;
    QSizeF labelSize_{0, 0};
};

} // namespace tessaly::chart
