#pragma once

#include "drawing/marks.h"

#include <QRectF>

namespace tessaly::chart {

class ChartData;
struct MarkStyle;

/// A bar's place across its category and in the depth.
struct Lane {
    double start;
    double width;
    double zFront;
    double zBack;

    double Middle() const { return start + width / 2; }
    double ZMiddle() const { return (zFront + zBack) / 2; }
    /// The front of a bar in this lane between two values.
    QRectF Front(const PlotSpace& space, double from, double to) const;
};

/// What bars side by side and stacked bars have in common.
class BarMarks : public Marks {
public:
    explicit BarMarks(Chart& chart);

    double DepthMeasure(const PlotSpace& space) const override;

protected:
    /// The room for each of `count` bars in a category: whole units if it can be, so that all are alike.
    double Pitch(const PlotSpace& space, int count) const;
    /// The lane of bar `index` of `count`, narrowed and shifted as its column asks.
    Lane LaneOf(const PlotSpace& space, int category, int index, int count, const MarkStyle& style) const;
    void DrawBar(const PlotSpace& space, const Lane& lane, double from, double to, const MarkStyle& style);

    Chart& chart_;
    const ChartData& data_;
};

} // namespace tessaly::chart
