#pragma once

#include "ui/forms/dialog_window.h"

#include <QString>

namespace tessaly {

extern const FormTable TSDriversCfgDialog;

/// Edits one row of the data drivers: "description,driver" or "description,driver, class".
class TSDriversCfgDlg : public DialogWindow {
public:
    explicit TSDriversCfgDlg(QWidget* owner, const QString& row = {});

    /// As they were typed.
    QString Description() const { return TextValue("Description"); }
    QString Driver() const { return TextValue("Driver"); }
    QString ClassName() const { return TextValue("ClassName"); }

    /// As it is stored.
    QString Row() const;

private:
    void EditChange();
};

} // namespace tessaly
