#pragma once

#include "designer/context/command_window.h"
#include "platform/os/guarded.h"
#include "ui/forms/dialog_window.h"

namespace tessaly {

class tsSection;
struct tsHLB_Item;

extern const FormTable tsObjInspectDialog;

/// Shows the designer's current section as a tree of its bands, their objects and the objects' settings.
/// A right click opens the menu of a band, or that of a single object whatever the canvas has selected.
class tsObjInspectDlg : public DialogWindow, public CommandWindow {
public:
    tsObjInspectDlg(QWidget* owner, tsSection& section);

    QWidget* Widget() override { return this; }
    /// Builds the tree anew.
    void Refresh() override;

private:
    void HLBRButtonDown(const tsHLB_Item& node);

    GuardedPtr<tsSection> section_;
};

} // namespace tessaly
