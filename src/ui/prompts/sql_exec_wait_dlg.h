#pragma once

#include "ui/forms/dialog_window.h"

#include <QTimer>

#include <functional>

namespace tessaly {

extern const FormTable tsSQLExecWaitDialog;

/// Stays up while a statement runs, asking once a second whether it has ended. Cancel and Escape ask the
/// driver to end it; the box closes only once it has.
class tsSQLExecWaitDlg : public DialogWindow {
public:
    tsSQLExecWaitDlg(QWidget* owner, std::function<bool()> finished, std::function<void()> cancel);

private:
    void OnTick();
    void OnCancelBtn() override;

    std::function<bool()> finished_;
    std::function<void()> cancel_;
    QTimer timer_;
    int nCursorFrame = 0;
};

} // namespace tessaly
