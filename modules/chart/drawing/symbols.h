#pragma once

#include "engine/graphs/chart_codes.h"
#include "platform/graphics/color.h"

#include <QPointF>

namespace tessaly::chart {

class Easel;

/// How far a symbol reaches from its centre in a chart with that size of text.
int SymbolRadius(double em);

void DrawSymbol(Easel& easel, GraphSymbol symbol, QPointF centre, int radius, Color color);

} // namespace tessaly::chart
