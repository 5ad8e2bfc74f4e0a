/*
 * Registers the preview's forms and a maker for each kind of window. Both makers pair a new frame
 * with a controller, and answer null where their window cannot exist.
 */
#include "ui/preview/preview_windows.h"

#include "ui/forms/form_registry.h"
#include "ui/mdi/host_shell_window.h"
#include "ui/preview/go_page_dlg.h"
#include "ui/preview/preview_controller.h"
#include "ui/preview/print_preview_dlg.h"
#include "ui/preview/print_preview_mdi.h"

#include <QApplication>

namespace tessaly {
namespace {

std::shared_ptr<PreviewWindow> MakeDialog(const PreviewWindowSetup& setup)
{
    // A host that only prints may run without widgets.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    // A `shared_ptr` is required, as the controller hands out weak pointers to itself.
    return std::make_shared<PreviewController>(setup, std::make_unique<tsPrintPreviewDlg>(setup));
}

std::shared_ptr<PreviewWindow> MakeChildWindow(const PreviewWindowSetup& setup)
{
    // A child window needs a shell to live in, so an owner without one gets no preview.
    HostShellWindow* shell = ShellOf(setup.owner);
    if (!shell)
        return nullptr;
    return std::make_shared<PreviewController>(setup, std::make_unique<tsPrintPreviewMDI>(*shell, setup));
}

} // namespace

void RegisterPreview()
{
    RegisterForms({&tsPrintPreviewDialog, &tsGoPageDialog});
    RegisterPreviewWindow(PreviewWindowKind::Dialog, MakeDialog);
    RegisterPreviewWindow(PreviewWindowKind::MdiChild, MakeChildWindow);
}

} // namespace tessaly
