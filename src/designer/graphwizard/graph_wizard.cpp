#include "designer/graphwizard/graph_wizard.h"

#include "designer/context/designer_context.h"
#include "designer/graphwizard/gw_col_title_dlg.h"
#include "designer/graphwizard/gw_dlg.h"
#include "engine/graphs/chart_binding.h"
#include "engine/graphs/graph.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "ui/forms/form_registry.h"

#include <QScopedValueRollback>

#include <optional>

namespace tessaly {

bool GraphWizard(QWidget* owner, tsSection& section, tsGraph& graph)
{
    if (!ChartLibraryLoaded())
        return false;

    // The commands of a data source mark the report changed, but the whole wizard is one step for Undo.
    ReportDocument& report = section.oTsReport;
    const bool wasChanged = report.RptUpdated();
    std::optional<QScopedValueRollback<bool>> noSnapshots;
    if (DesignerContext* designer = DesignerOf(report))
        noSnapshots.emplace(designer->lAllowUndo, false);

    EditedGraph edited(section, graph);
    const bool accepted = tsGWDlg(owner, edited).Show() == QDialog::Accepted;
    edited.Finish(accepted);
    if (!accepted && !graph.Section())
        report.SetRptUpdatedQuietly(wasChanged);
    return accepted;
}

void RegisterGraphWizard()
{
    RegisterForms({&tsGWDialog, &tsGWDatasourceDialog, &tsGWColsDialog, &tsGWFieldListDialog,
                   &tsGWColTitleDialog, &tsGWGraphStyleDialog, &tsGWXAxisDialog, &tsGWYAxisDialog,
                   &tsGWLegendDialog, &tsGWFrameDialog});
}

} // namespace tessaly
