#pragma once

#include "engine/support/progress_box.h"
#include "ui/forms/dialog_window.h"

namespace tessaly {

extern const FormTable tsPrintMsgDialog;

/// The progress box of a print run. Cancel, Escape and the close box only ask the run to stop; the box stays
/// until it has.
class tsPrintMsgDlg : public DialogWindow, public ProgressBox {
public:
    tsPrintMsgDlg(QWidget* owner, const QString& caption, const QString& message);

    void Show(const std::function<void()>& run) override;
    void Hide() override { hide(); }
    bool Quit() override;
    void SetPageNo(int page) override;
    void SetUserText(const QString& text) override { SetTextValue("UserText", text); }

private:
    void OnCancelBtn() override { cancelled_ = true; }

    bool cancelled_ = false;
};

} // namespace tessaly
