#pragma once

#include "engine/graphs/chart_contract.h"

#include <QString>

// What the charting component calls while it draws. Each finds the owner of the handle and asks that.

namespace tessaly {

int LLBCallBackSkipper(ChartHandle graph, int rows);
void LLBCallBackGoTop(ChartHandle graph);
void LLBCallBackGoBottom(ChartHandle graph);
QuadValue LLBGetColumnValue(ChartHandle column);
QString LLBCallBackXAxisLabel(ChartHandle axis);
QString LLBCallBackYAxisFormat(ChartHandle axis, double value);

/// Shows the component's error, unless it comes from a graph that the wizard is editing.
void LLoCallBackError(ChartHandle errorReport);

} // namespace tessaly
