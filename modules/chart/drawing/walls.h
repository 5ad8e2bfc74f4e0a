#pragma once

#include <QMarginsF>

namespace tessaly::chart {

struct Chart;
struct PlotSpace;

/// How far the walls reach beyond the plot's box.
QMarginsF WallThickness(const Chart& chart);

void DrawWalls(Chart& chart, const PlotSpace& space);

/// The steps of the scale on the back wall. The left wall and the floor continue them, or divide the
/// categories, whichever axis they carry; a flat chart has tick marks in their place.
void DrawGrid(Chart& chart, const PlotSpace& space);

/// The two axes, and the line that the bars stand on.
void DrawAxisLines(Chart& chart, const PlotSpace& space);

} // namespace tessaly::chart
