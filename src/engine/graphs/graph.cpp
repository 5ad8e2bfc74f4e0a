#include "engine/graphs/graph.h"

#include "engine/drawobjects/factory.h"
#include "engine/graphs/graph_callbacks.h"
#include "engine/model/base_section.h"

#include <utility>

namespace tessaly {

tsGraph::tsGraph(QPoint origin, QSize size) : tsRectangle(origin, size)
{
    InitLLGraph(BindChartComponent() ? oNew(ChartClass::Graph, ChartRoot()) : ChartHandle::None);
}

tsGraph::~tsGraph()
{
    DestroyLLGraph();
}

void tsGraph::InitLLGraph(ChartHandle graph)
{
    handle_ = graph;
    Own(*this);
    Set(GraphSkipper, &LLBCallBackSkipper);
    Set(GraphGoTop, &LLBCallBackGoTop);
    Set(GraphGoBottom, &LLBCallBackGoBottom);

    oAxisX = std::make_unique<tsGraphAxisX>(*this);
    oAxisYLeft = std::make_unique<tsGraphAxisY>(graph, GraphAxisYLeft);
    oAxisYRight = std::make_unique<tsGraphAxisY>(graph, GraphAxisYRight);
    oLegend = std::make_unique<tsGraphLegend>(graph);
    oTitleFont = std::make_unique<tsGraphFont>(graph, GraphTitleFont);

    for (const auto room :
         {GraphMarginBottom, GraphMarginLeft, GraphMarginRight, GraphMarginTop, GraphTitleGap})
        Set(room, 0);
}

/// The axes, the legend and the fonts stay, and refer to nothing.
void tsGraph::DestroyLLGraph()
{
    // The chart looks for a column to delete from its last one, so going from the back keeps this linear.
    while (!aCols.empty())
        aCols.pop_back();
    oDel(std::exchange(handle_, ChartHandle::None));
}

ChartHandle tsGraph::GetLLColumn(int position) const
{
    return ChartProperty<ChartHandle>(handle_, GraphColumn, position - 1);
}

void tsGraph::SetSection(std::unique_ptr<tsBaseSection> section)
{
    oSection = std::move(section);
    sectionConnected_ = true;
}

void RegisterGraphs()
{
    RegisterDrawObject(DrawObjectType::Graph, [](const NewDrawObject& request) {
        return std::make_unique<tsGraph>(request.origin, request.size);
    });
}

} // namespace tessaly
