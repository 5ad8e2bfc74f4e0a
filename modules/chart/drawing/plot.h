#pragma once

#include <QRectF>

namespace tessaly::chart {

struct Chart;

/// Fills the area with a chart that has axes: every kind but the pie.
void DrawPlot(Chart& chart, QRectF area);

} // namespace tessaly::chart
