#include "designer/graphwizard/graph_wizard.h"

#include "designer/context/designer_context.h"
#include "designer/graphwizard/gw_col_title_dlg.h"
#include "designer/graphwizard/gw_dlg.h"
#include "engine/graphs/chart_binding.h"
#include "engine/graphs/graph.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/record_writer.h"
#include "platform/runtime/error.h"
#include "ui/forms/form_registry.h"

#include <QBuffer>
#include <QScopedValueRollback>

#include <optional>

namespace tessaly {
namespace {

/// The graph as the report file would keep it; nothing when it cannot be stored.
std::optional<QByteArray> Stored(const tsGraph& graph)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    RecordWriter file(buffer);
    try {
        graph.ExportCfg(file);
    } catch (const Error&) {
        return {};
    }
    return buffer.data();
}

} // namespace

GraphWizardOutcome GraphWizard(QWidget* owner, tsSection& section, tsGraph& graph)
{
    if (!ChartLibraryLoaded())
        return GraphWizardOutcome::Cancelled;

    // The commands of a data source mark the report changed, but the whole wizard is one step for Undo.
    ReportDocument& report = section.oTsReport;
    const bool wasChanged = report.RptUpdated();
    std::optional<QScopedValueRollback<bool>> noSnapshots;
    if (DesignerContext* designer = DesignerOf(report))
        noSnapshots.emplace(designer->lAllowUndo, false);

    const std::optional<QByteArray> before = Stored(graph);
    // The sample page draws into the graph itself; what it chose for an axis that stays automatic is not the
    // user's.
    const tsGraph::DrawnSettings drawn(graph);
    EditedGraph edited(section, graph);
    const bool accepted = tsGWDlg(owner, edited).Show() == QDialog::Accepted;
    edited.Finish(accepted);
    drawn.Restore();
    // What the report file would keep tells: a command that was taken back or a choice made again is no
    // change.
    const bool changed = !before || Stored(graph) != before;
    if (!changed || (!accepted && !graph.Section()))
        report.SetRptUpdatedQuietly(wasChanged);
    if (!accepted)
        return GraphWizardOutcome::Cancelled;
    return changed ? GraphWizardOutcome::Changed : GraphWizardOutcome::Unchanged;
}

void RegisterGraphWizard()
{
    RegisterForms({&tsGWDialog, &tsGWDatasourceDialog, &tsGWColsDialog, &tsGWFieldListDialog,
                   &tsGWColTitleDialog, &tsGWGraphStyleDialog, &tsGWXAxisDialog, &tsGWYAxisDialog,
                   &tsGWLegendDialog, &tsGWFrameDialog});
}

} // namespace tessaly
