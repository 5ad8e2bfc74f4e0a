#pragma once

#include <QRectF>

namespace tessaly::chart {

struct Chart;

/// Draws the legend, if it is visible and there is room, and takes that room off the area.
/// Series that do not fit are counted in its last entry.
void DrawLegend(Chart& chart, QRectF& area);

} // namespace tessaly::chart
