#pragma once

#include "ui/forms/dialog_window.h"

#include <QString>

namespace tessaly {

extern const FormTable tsGWColTitleDialog;

/// Asks for the title of a graph's column.
class tsGWColTitleDlg : public DialogWindow {
public:
    tsGWColTitleDlg(QWidget* owner, const QString& title);

    QString Title() const { return TextValue("TitleEdit"); }
};

} // namespace tessaly
