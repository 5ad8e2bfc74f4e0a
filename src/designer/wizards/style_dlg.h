#pragma once

#include "platform/os/guarded.h"
#include "ui/forms/dialog_window.h"

namespace tessaly {

class CommandWindow;
class tsSection;

extern const FormTable tsRWStyleDialog;

/// The standard wizard's last page: the layout, and the way to the section's page and column setup.
class tsRWStyleDlg : public DialogWindow {
public:
    explicit tsRWStyleDlg(QWidget* wizard);

    /// The section that the two buttons set up. The page's own choices stay.
    void SetSection(tsSection& section);

    bool TableView() const { return IsChecked("TableView"); }
    /// The box keeps its check while the form layout, which has no use for it, disables it.
    bool GreenBar() const { return IsChecked("GreenBar"); }
    bool IncludeTitlePage() const { return IsChecked("TitlePage"); }

private:
    void Run(bool (*command)(tsSection&, CommandWindow&));

    GuardedPtr<tsSection> section_;
};

} // namespace tessaly
