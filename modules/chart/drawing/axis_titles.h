#pragma once

#include "drawing/caption.h"

#include <QRectF>

namespace tessaly::chart {

struct Chart;

/// The titles and headers of the three axes, in strips around the plot. A title stands along the middle of
/// its axis and a header at its end.
class AxisTitles {
public:
    /// Takes the strips off the area, as far as it can spare them.
    AxisTitles(Chart& chart, QRectF& area);

    /// `used` is the part of the area that the plot and its labels fill.
    void Draw(const QRectF& used, const QRectF& plot) const;

private:
    struct Row {
        Caption left;
        Caption middle;
        Caption right;

        double Height() const;
    };

    void DrawRow(const Row& row, const QRectF& strip, const QRectF& plot) const;
    void DrawUpright(const Caption& title, const QRectF& strip, const QRectF& plot) const;

    Chart& chart_;
    Row above_;
    Row below_;
    Caption left_;
    Caption right_;
};

} // namespace tessaly::chart
