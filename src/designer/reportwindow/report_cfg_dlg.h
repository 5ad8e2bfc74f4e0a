#pragma once

#include "ui/forms/dialog_window.h"

#include <QByteArray>
#include <QString>

namespace tessaly {

class ReportDocument;

extern const FormTable tsReportCfgDialog;

/// Edits a report's title, comments, print file, grid and password. It changes nothing in the report.
class tsReportCfgDlg : public DialogWindow {
public:
    tsReportCfgDlg(QWidget* owner, const ReportDocument& report);

    /// Asks for the password of a protected report first: who cannot give it gets no password controls.
    int Show();

    QString ReportTitle() const { return TextValue("Title"); }
    QString ReportComments() const { return TextValue("Comments"); }
    QString PrintFileName() const { return TextValue("PrintToFileName"); }
    /// Whether the grid is in the report's unit, be that inches or centimetres, and not in pixels.
    bool Inches() const { return lInches; }
    double HGrid() const { return NumberValue("HorizontalGridEdit"); }
    double VGrid() const { return NumberValue("VerticalGridEdit"); }
    bool Support1ofN() const { return IsChecked("Support1ofN"); }
    /// Scrambled; empty for no protection.
    QByteArray Password() const;

private:
    struct GridEdit {
        const char* name;
        int pixelsPerInch;
    };

    void OnOkBtn() override;
    void SwitchGridUnit(bool inches);
    void ShowSpacing(const char* edit, double spacing);
    void KeepWithinLimits(const GridEdit& edit);
    bool ConfirmPassword();
    void ShowOldPassword();

    const GridEdit gridEdits_[2];
    const double nXlate; ///< The report's units in an inch.
    const QByteArray cOldPassword;
    bool lInches;
};

} // namespace tessaly
