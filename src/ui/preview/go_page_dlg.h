#pragma once

#include "ui/forms/dialog_window.h"

namespace tessaly {

extern const FormTable tsGoPageDialog;

/// Asks for a page number. OK with an empty entry counts as Cancel.
class TsGoPageDlg : public DialogWindow {
public:
    TsGoPageDlg(QWidget* owner, const QString& caption);

    /// The entry, as a number that a page can have.
    int PageNo() const;

private:
    void OnOkBtn() override;
};

} // namespace tessaly
