/*
 * Keeps one label text for each collected row and gives the component the one for the graph's
 * current row. InitExpressions compiles the label, Fetch evaluates and stores it, and Label reads
 * it back for LLBCallBackXAxisLabel.
 */
#include "engine/graphs/graph_axis_x.h"

#include "engine/expressions/evaluation.h"
#include "engine/graphs/graph.h"
#include "engine/graphs/graph_callbacks.h"
#include "engine/support/texts/graphs.h"

namespace tessaly {

tsGraphAxisX::tsGraphAxisX(const tsGraph& graph)
    : ChartObject(ChartProperty<ChartHandle>(graph.ComponentHandle(), GraphAxisX)),
      oTitleFont(handle_, AxisXTitleFont),
      oHeaderFont(handle_, AxisXHeaderFont),
      oLabelFont(handle_, AxisXLabelFont),
      oGraph(graph)
{
    Own(*this);
    Set(AxisXLabel, &LLBCallBackXAxisLabel);
}

tsGraphAxisX::~tsGraphAxisX()
{
    // Does not delete the component's axis, only ends its link to this object.
    LLB_UnregisterOwnerObject(handle_);
}

void tsGraphAxisX::SetAxisInfo(const GraphExpression& label)
{
    cGetLabel = label.text;
    bGetLabel = label.block;
}

void tsGraphAxisX::InitExpressions(ExpressionScope& section)
{
    bGetLabel = CompileGraphExpression(section, cGetLabel, Text::BadGraphLabel);
}

void tsGraphAxisX::ExecuteExpressions()
{
    ExecuteCodeBlock(bGetLabel);
}

void tsGraphAxisX::Fetch()
{
    aLabels.append(ExecuteCodeBlock(bGetLabel).ToText());
}

void tsGraphAxisX::Zap()
{
    aLabels = {};
}

QString tsGraphAxisX::Label() const
{
    // Row 1 reads index 0. For row 0 or one past the end, value() gives an empty string.
    return bGetLabel ? aLabels.value(oGraph.RecNo() - 1) : QString();
}

} // namespace tessaly
