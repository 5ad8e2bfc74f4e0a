#include "engine/datasources/connect_request.h"
#include "engine/datasources/data_source.h"
#include "engine/drawobjects/print_context.h"
#include "engine/graphs/graph.h"
#include "engine/model/base_section.h"
#include "engine/model/report_document.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/texts/graphs.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

// A graph's expressions, the rows that they give, and their way to the page.

namespace tessaly {
namespace {

/// What a drawing writes into the chart, which keeps it with the settings that the report stores: the box,
/// the counts, and the scale that it chose for an automatic axis.
class DrawnProperties {
public:
    explicit DrawnProperties(ChartHandle graph)
    {
        using enum ChartPropertyId;
        for (const ChartPropertyId property : {GraphDeviceContext, GraphLeft, GraphTop, GraphRight,
                                               GraphBottom, GraphColumnCount, GraphRowCount})
            Keep(graph, property);
        for (const ChartPropertyId side : {GraphAxisYLeft, GraphAxisYRight}) {
            const auto axis = ChartProperty<ChartHandle>(graph, side);
            if (axis == ChartHandle::None)
                continue;
            for (const ChartPropertyId property : {AxisYMin, AxisYMax, AxisYStepMajor, AxisYStepMinor})
                Keep(axis, property);
        }
    }
    DrawnProperties(const DrawnProperties&) = delete;
    DrawnProperties& operator=(const DrawnProperties&) = delete;
    ~DrawnProperties()
    {
        for (const auto& [object, property, value] : kept_)
            oAssign(object, property, value);
    }

private:
    void Keep(ChartHandle object, ChartPropertyId property)
    {
        kept_.emplace_back(object, property, oAccess(object, property));
    }

    std::vector<std::tuple<ChartHandle, ChartPropertyId, ChartValue>> kept_;
};

} // namespace

bool tsGraph::InitExpressions(ExpressionScope& section)
{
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

int tsGraph::Skip(int rows)
{
    const qint64 wanted = qint64{nRecord} + rows;
    const int reached = wanted < 1 ? 1 : static_cast<int>(std::min<qint64>(wanted, nLastRec));
    return reached - std::exchange(nRecord, reached);
}

void tsGraph::CollectRows()
{
    Zap();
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
    tsRectangle::Draw(context);
    const int left = context.xOffset + WinLeft() + 1;
    const int top = context.yOffset + WinTop() + 1;
    // A run leaves the chart as the report stores it. The design view shows the scale that it chose.
    const DrawnProperties drawn(handle_);
    Display(context.device.DeviceContext(), {left, top, left + AbsWidth(), top + AbsHeight()});
}

void tsGraph::PrintEnd()
{
    Zap();
    if (oSection)
        oSection->PrepareData(true);
    Fetch();
    tsRectangle::PrintEnd();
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
    oAssign(handle_, GraphRowCount, aCols.empty() ? 0 : nLastRec);
    bMove(handle_);
    bStabilize(handle_);
    return true;
}

} // namespace tessaly
