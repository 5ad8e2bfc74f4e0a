/*
 * Evaluates up to four expressions for each row, stores the results and hands them to the
 * component when it draws. InitExpressions compiles the texts, Fetch adds a row, and SetQuadValue
 * answers LLBGetColumnValue for the graph's current row. Texts and stored rows live here, while
 * title, depth and colours live in the component.
 */
#include "engine/graphs/graph_column.h"

#include "engine/expressions/evaluation.h"
#include "engine/graphs/graph.h"
#include "engine/graphs/graph_callbacks.h"
#include "engine/support/texts/graphs.h"
#include "platform/runtime/date.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>

namespace tessaly {
namespace {

bool IsUnset(const GraphExpression& expression)
{
    return IsBlankText(expression.text);
}

bool IsValueNumber(int number)
{
    return 1 <= number && number <= maxColumnDepth;
}

double Plotted(const GraphExpression& expression)
{
    // Dates become numbers through the component's own conversion, which takes text; the zeros
    // fill the time part.
    const Value value = ExecuteCodeBlock(expression.block);
    if (value.IsDate())
        return bDateTime2Value(DToS(value.AsDate()) + "000000");
    return value.IsNumber() ? value.AsDouble() : 0;
}

} // namespace

tsGraphColumn::tsGraphColumn(const tsGraph& graph, const ColInfo& info, ChartHandle existing)
    : ChartObject(existing != ChartHandle::None ? existing
                                                : oNew(ChartClass::Column, graph.ComponentHandle())),
      oTitleFont(handle_, ColumnTitleFont),
      oGraph(graph)
{
    Set(ColumnValues, &LLBGetColumnValue);
    Own(*this);
    SetColInfo(info);
}

tsGraphColumn::~tsGraphColumn()
{
    // Deletes the component's column too, even one that was passed in as existing.
    oDel(handle_);
}

void tsGraphColumn::SetColInfo(const ColInfo& info)
{
    // The limit keeps copy_n inside the array: six values give depth 4.
    const int depth = std::min(static_cast<int>(info.values.size()), maxColumnDepth);
    SetTitle(info.title);
    expressions_ = {};
    std::copy_n(info.values.begin(), depth, expressions_.begin());
    SetDepth(depth);
}

const QString& tsGraphColumn::GetValueExp(int number) const
{
    return IsValueNumber(number) ? expressions_[number - 1].text : expressions_.back().text;
}

bool tsGraphColumn::SetGetValue(const GraphExpression& expression, int number)
{
    if (!IsValueNumber(number))
        return false;
    expressions_[number - 1] = expression;
    return true;
}

bool tsGraphColumn::SetNextGetValue(const GraphExpression& expression)
{
    // With two texts set, number and depth become 3. With all four set, number is 5: the depth is
    // held at 4 and SetGetValue refuses.
    const int number =
        static_cast<int>(std::ranges::find_if(expressions_, IsUnset) - expressions_.begin()) + 1;
    SetDepth(std::min(number, maxColumnDepth));
    return SetGetValue(expression, number);
}

void tsGraphColumn::InitExpressions(ExpressionScope& section)
{
    for (GraphExpression& expression : expressions_)
        expression.block = CompileGraphExpression(section, expression.text, Text::BadGraphValue);
    TakeDepthFromTexts();
}

void tsGraphColumn::TakeDepthFromTexts()
{
    // The last text decides, so gaps before it count: texts at 1 and 3 give depth 3, and no text
    // gives 0.
    const auto last = std::find_if_not(expressions_.rbegin(), expressions_.rend(), IsUnset);
    SetDepth(static_cast<int>(expressions_.rend() - last));
}

void tsGraphColumn::ExecuteExpressions()
{
    // The results are dropped here; Fetch evaluates again for the values it stores.
    for (const GraphExpression& expression : expressions_)
        ExecuteCodeBlock(expression.block);
}

void tsGraphColumn::Fetch()
{
    // A column that came later has no values for the rows before.
    aData.resize(oGraph.LastRec());
    // LastRec() must not yet count the row being added. For a column added after three rows, the
    // resize makes three rows of zeros and this one becomes the fourth.
    std::ranges::transform(expressions_, aData.emplace_back().begin(), Plotted);
}

void tsGraphColumn::Zap()
{
    // Assigning a new vector also lets go of the memory, which clear() would keep.
    aData = std::vector<QuadValue>();
}

void tsGraphColumn::SetQuadValue(QuadValue& values) const
{
    const int row = oGraph.RecNo();
    // Rows count from 1, so row 3 reads index 2; row 0 and rows past the end give zeros.
    values = 1 <= row && row <= std::ssize(aData) ? aData[row - 1] : QuadValue{};
}

} // namespace tessaly
