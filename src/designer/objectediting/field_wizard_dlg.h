#pragma once

#include "platform/os/guarded.h"
#include "ui/forms/dialog_window.h"

namespace tessaly {

class tsSection;

extern const FormTable tsDOFieldWizardDialog;

/// A modeless tool window that lists what a section can print: its fields, a few functions and its variables.
/// A row that is dragged onto the canvas becomes a field.
///
/// It may outlive its section and that section's data source, and then only stops working until `Refresh`.
class tsDOFieldWizardDlg : public DialogWindow {
public:
    tsDOFieldWizardDlg(QWidget* owner, tsSection& section);

    /// Starts again with all that this section offers.
    void Refresh(tsSection& section);

    bool HasSection() const { return static_cast<bool>(oSection); }

private:
    void IniDataSetList();
    void FillRows();
    void EnableBrowse();
    void OnBrowseBtn();
    void MouseDrag();

    GuardedPtr<tsSection> oSection;
};

} // namespace tessaly
