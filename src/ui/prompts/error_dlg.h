#pragma once

#include "ui/forms/dialog_window.h"

namespace tessaly {

extern const FormTable tsErrorDialog;

/// Shows the message that `ShowError` has composed, and grows to hold a long one.
class tsErrorDlg : public DialogWindow {
public:
    tsErrorDlg(const QString& message, bool offerSuppress);

    /// Whether the user ticked the check box and then pressed the button.
    bool SuppressChosen() const { return suppressChosen_; }

private:
    void OnCloseBtn();

    bool suppressChosen_ = false;
};

} // namespace tessaly
