/*
 * Compiles a graph's expressions, gathers the rows that they give and displays the chart in a box.
 * Compiling leaves one sample row, drawing replaces it with the real rows, and the end of printing
 * goes back to a single one. `Zap` must come before the first `Fetch` of a new set, because the
 * two keep the columns, the X axis and `nLastRec` in step. Displaying overwrites settings of the
 * chart, so the callers here go through `DisplayAsStored`, which puts them back.
 */
#include "engine/datasources/connect_request.h"
#include "engine/datasources/data_source.h"
#include "engine/drawobjects/print_context.h"
#include "engine/graphs/graph.h"
#include "engine/model/base_section.h"
#include "engine/model/report_document.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/texts/graphs.h"

#include <QScopeGuard>

#include <algorithm>
#include <utility>
#include <vector>

// A graph's expressions, the rows that they give, and their way to the page.

namespace tessaly {

bool tsGraph::InitExpressions(ExpressionScope& section)
{
    // The result speaks for the rectangle's part alone; nothing from the columns or the axis
    // enters it.
    const bool conditionCompiles = tsRectangle::InitExpressions(section);
    if (oSection)
        PrepareOwnSection();
    SampleFrom(oSection ? *oSection : section);
    return conditionCompiles;
}

void tsGraph::PrepareOwnSection()
{
    if (!sectionConnected_) {
        const ReportDocument& report = oSection->oTsReport;
        oSection->Connect2Source(report.RequestToConnect());
        // A missing table ends a run before the expressions are blamed, and the next run looks again. The
        // designer has to open the report all the same.
        if (report.oPrinter->IsBusy() && !report.InDesigner())
            oSection->RequireConnected();
        sectionConnected_ = true;
    }
    oSection->PrepareData(true);
    oSection->InitExpressions();
}

// Null without an own section, and also when that section has no source.
tsDataSource* tsGraph::OwnDataSource() const
{
    return oSection ? oSection->DataSource() : nullptr;
}

void tsGraph::SampleFrom(ExpressionScope& section)
{
    SetTessalyState(Text::CompilingGraph);
    for (const auto& column : aCols)
        column->InitExpressions(section);
    oAxisX->InitExpressions(section);
    Zap();
    Fetch();
}

void tsGraph::ExecuteExpressions()
{
    tsRectangle::ExecuteExpressions();
    if (oSection)
        oSection->ExecuteExpressions();
    for (const auto& column : aCols)
        column->ExecuteExpressions();
    oAxisX->ExecuteExpressions();
}

void tsGraph::Fetch()
{
    oAxisX->Fetch();
    for (const auto& column : aCols)
        column->Fetch();
    // Counts the rows since the last `Zap`; `Display` hands this number to the component.
    ++nLastRec;
}

void tsGraph::Zap()
{
    bMove(handle_);
    Set(GraphRowsLeftOut, 0);
    for (const auto& column : aCols)
        column->Zap();
    oAxisX->Zap();
    nRecord = 1;
    nLastRec = 0;
}

void tsGraph::GoTop()
{
    nRecord = 1;
}

void tsGraph::GoBottom()
{
    nRecord = nLastRec;
}

// Returns the rows really moved, negative when going back. The sum has 64 bits, so a large `rows`
// cannot overflow it. From row 3 of 5, `Skip(4)` wants 7, stops at 5 and returns 2; `Skip(-9)`
// stops at 1 and returns -2.
int tsGraph::Skip(int rows)
{
    const qint64 wanted = qint64{nRecord} + rows;
    const int reached = wanted < 1 ? 1 : static_cast<int>(std::min<qint64>(wanted, nLastRec));
    return reached - std::exchange(nRecord, reached);
}

void tsGraph::CollectRows()
{
    Zap();
    // Without an own section the graph has exactly one row; with one that lacks a source it has
    // none.
    if (!oSection) {
        Fetch();
    } else if (tsDataSource* source = oSection->DataSource()) {
        for (source->PrepareData(false); !source->lEOF; source->SkipNext())
            Fetch();
    }
}

void tsGraph::Draw(const PrintContext& context)
{
    CollectRows();
    // The rectangle goes first, so that the chart is drawn over it.
    tsRectangle::Draw(context);
    const int left = context.xOffset + WinLeft() + 1;
    const int top = context.yOffset + WinTop() + 1;
    DisplayAsStored(context.device.DeviceContext(), {left, top, left + AbsWidth(), top + AbsHeight()});
}

void tsGraph::PrintEnd()
{
    Zap();
    if (oSection)
        oSection->PrepareData(true);
    Fetch();
    tsRectangle::PrintEnd();
}

// Keeps what `Display` assigns, and also the limits and steps of both Y axes. Each axis value is
// stored with the flag that tells whether it is automatic, for `Restore` to consult.
tsGraph::DrawnSettings::DrawnSettings(const tsGraph& graph) : graph_(graph), handle_(graph.handle_)
{
    if (handle_ == ChartHandle::None)
        return;
    using enum ChartPropertyId;
    for (const ChartPropertyId property :
         {GraphDeviceContext, GraphLeft, GraphTop, GraphRight, GraphBottom, GraphColumnCount, GraphRowCount})
        kept_.push_back({GraphDeviceContext, property, oAccess(handle_, property), handle_, std::nullopt});
    for (const ChartPropertyId side : {GraphAxisYLeft, GraphAxisYRight}) {
        const auto axis = ChartProperty<ChartHandle>(handle_, side);
        if (axis == ChartHandle::None)
            continue;
        for (const ChartPropertyId property : {AxisYMin, AxisYMax})
            kept_.push_back({side, property, oAccess(axis, property), axis, AxisYAutoSize});
        for (const ChartPropertyId property : {AxisYStepMajor, AxisYStepMinor})
            kept_.push_back({side, property, oAccess(axis, property), axis, AxisYAutoStep});
    }
}

void tsGraph::DrawnSettings::Restore() const
{
    // When the graph has got another chart in the meantime, the kept values do not belong to it
    // and are dropped.
    if (handle_ == ChartHandle::None || graph_.handle_ != handle_)
        return;
    for (const auto& [side, property, value, object, automaticWhen] : kept_) {
        // An axis value goes back only if the graph still has the same axis object and the value
        // is automatic now; otherwise the present one stays.
        if (automaticWhen && (ChartProperty<ChartHandle>(handle_, side) != object ||
                              !ChartProperty<bool>(object, *automaticWhen)))
            continue;
        oAssign(object, property, value);
    }
}

bool tsGraph::DisplayAsStored(DeviceContext& context, const Edges& box) const
{
    const DrawnSettings drawn(*this);
    // Runs on every way out, an exception included. `drawn` has to be declared before it, so that
    // it still exists when the guard uses it.
    const auto restore = qScopeGuard([&] { drawn.Restore(); });
    return Display(context, box);
}

bool tsGraph::Display(DeviceContext& context, const Edges& box) const
{
    if (handle_ == ChartHandle::None)
        return false;
    oAssign(handle_, GraphDeviceContext, &context);
    oAssign(handle_, GraphLeft, box.left);
    oAssign(handle_, GraphTop, box.top);
    oAssign(handle_, GraphRight, box.right);
    oAssign(handle_, GraphBottom, box.bottom);
    oAssign(handle_, GraphColumnCount, static_cast<int>(aCols.size()));
    // `Fetch` counts a row even when there are no columns, so the count is forced to 0 here.
    oAssign(handle_, GraphRowCount, aCols.empty() ? 0 : nLastRec);
    bMove(handle_);
    bStabilize(handle_);
    return true;
}

} // namespace tessaly
