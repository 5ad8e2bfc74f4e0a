#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/section_designer.h"
#include "designer/objectediting/field_wizard_dlg.h"
#include "designer/objectediting/obj_inspect_dlg.h"
#include "designer/reportwindow/report_window.h"
#include "engine/model/report_document.h"
#include "ui/forms/nested_loop.h"

// The field wizard and the object inspector.

namespace tessaly {

void ReportWindow::Menu_FieldWizard()
{
    tsSection* section = report_.Section();
    if (!section)
        return;
    if (!oFieldWizard)
        oFieldWizard = new tsDOFieldWizardDlg(this, *section);
    else if (!oFieldWizard->isVisible())
        oFieldWizard->Refresh(*section);
    oFieldWizard->show();
    oFieldWizard->raise();
    oFieldWizard->activateWindow();
}

void ReportWindow::RefreshFieldWizard(tsSection& section)
{
    // Title and summary sections too: the one names the fields of every other section, the other none.
    if (oFieldWizard && oFieldWizard->isVisible())
        oFieldWizard->Refresh(section);
}

void ReportWindow::EndFieldWizard()
{
    if (oFieldWizard) {
        oFieldWizard->hide();
        DeleteWhenUnwound(*oFieldWizard);
    }
}

void ReportWindow::Menu_ObjectInspector()
{
    EndTextEdit();
    tsSection* section = report_.Section();
    if (!section)
        return;

    // The inspector lists the ordinary bands, and its commands need those to be the ones on the canvas.
    const bool background = report_.lBkgndMode;
    if (background)
        SetBackGroundMode(false);
    const QPointer self(this);
    tsObjInspectDlg(this, *section).Show();
    if (background && self && report_.Observer() == this)
        SetBackGroundMode(true);
}

} // namespace tessaly
