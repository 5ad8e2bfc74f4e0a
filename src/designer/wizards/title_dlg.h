#pragma once

#include "ui/forms/dialog_window.h"

namespace tessaly {

class ReportDocument;

extern const FormTable tsRWTitleDialog;

/// The wizards' first page. It writes title and comments into the report as they are typed.
class tsRWTitleDlg : public DialogWindow {
public:
    tsRWTitleDlg(QWidget* wizard, ReportDocument& report);
};

} // namespace tessaly
