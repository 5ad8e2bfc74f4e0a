/*
 * Pairs `Own` in the constructor with the unregistering of the handle in the destructor.
 */
#include "engine/graphs/graph_legend.h"

namespace tessaly {

tsGraphLegend::tsGraphLegend(ChartHandle graph) : ChartObject(ChartProperty<ChartHandle>(graph, GraphLegend))
{
    Own(*this);
}

tsGraphLegend::~tsGraphLegend()
{
    LLB_UnregisterOwnerObject(handle_);
}

} // namespace tessaly
