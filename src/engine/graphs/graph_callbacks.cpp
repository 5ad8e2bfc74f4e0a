/*
 * Routes the component's plain function calls to the C++ object registered for the handle. The
 * first three functions move the graph's current row, and the column values and X labels are read
 * from that row. Without a fitting owner the drawing callbacks answer neutrally: no movement,
 * zeros or empty text.
 */
#include "engine/graphs/graph_callbacks.h"

#include "engine/graphs/chart_binding.h"
#include "engine/graphs/graph.h"
#include "engine/support/errors.h"
#include "engine/support/texts/graphs.h"

namespace tessaly {
namespace {

template <class Type>
Type* OwnerOf(ChartHandle object)
{
    // Gives null when the owner is of another type, so callers must test the result.
    return dynamic_cast<Type*>(LLB_GetOwnerObject(object));
}

} // namespace

int LLBCallBackSkipper(ChartHandle graph, int rows)
{
    auto* owner = OwnerOf<tsGraph>(graph);
    return owner ? owner->Skip(rows) : 0;
}

void LLBCallBackGoTop(ChartHandle graph)
{
    if (auto* owner = OwnerOf<tsGraph>(graph))
        owner->GoTop();
}

void LLBCallBackGoBottom(ChartHandle graph)
{
    if (auto* owner = OwnerOf<tsGraph>(graph))
        owner->GoBottom();
}

QuadValue LLBGetColumnValue(ChartHandle column)
{
    QuadValue values{};
    if (const auto* owner = OwnerOf<tsGraphColumn>(column))
        owner->SetQuadValue(values);
    return values;
}

QString LLBCallBackXAxisLabel(ChartHandle axis)
{
    const auto* owner = OwnerOf<tsGraphAxisX>(axis);
    return owner ? owner->Label() : QString();
}

QString LLBCallBackYAxisFormat(ChartHandle axis, double value)
{
    const auto* owner = OwnerOf<tsGraphAxisY>(axis);
    return owner ? owner->Format(value) : QString();
}

void LLoCallBackError(ChartHandle errorReport)
{
    // Null if the source's owner is not a graph; the error is then shown with the general text.
    const auto* graph =
        OwnerOf<tsGraph>(ChartProperty<ChartHandle>(errorReport, ChartPropertyId::ErrorSource));
    if (graph && graph->lInDesign)
        return;
    SetTessalyState(graph ? Text::DrawingGraph : Text::UsingChartModule);
    ShowError(Error(ChartProperty<QString>(errorReport, ChartPropertyId::ErrorMessage)));
}

} // namespace tessaly
