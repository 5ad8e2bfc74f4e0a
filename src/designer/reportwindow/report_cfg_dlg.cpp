/*
 * Fills a dialog from a report and lets the caller read the results from its fields; the report
 * itself is taken as const. The grid spacing can be shown in pixels or in the report's unit, and
 * `lInches` records which of them the fields hold at the moment, for the conversion, the display
 * and the limits alike. OK runs through `OnOkBtn`, which confirms a new password and then brings
 * the spacing within its limits before the dialog ends. `Show` has to be called on this class,
 * since it hides the base class's method to ask for an existing password first.
 */
#include "designer/reportwindow/report_cfg_dlg.h"

#include "engine/model/report_document.h"
#include "engine/support/messages.h"
#include "engine/support/scrambler.h"
#include "engine/support/texts/datasources.h"
#include "engine/support/texts/report_window.h"
#include "platform/os/windows1252.h"
#include "platform/runtime/number.h"
#include "platform/runtime/text_rules.h"
#include "ui/prompts/report_log_dlg.h"

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"theFixedText1", Label, {4, 7, 296, 9}, Text::ReportTitleLabel},
    {"Title", Edit, {4, 18, 296, 12}},
    {"theFixedText2", Label, {4, 36, 296, 12}, Text::ReportCommentsLabel},
    {"Comments", MultiLineEdit, {4, 49, 296, 66}},
    {"PrintToFileText", Label, {4, 121, 296, 9}, Text::PrintFileNameLabel},
    {"PrintToFileName", Edit, {4, 132, 296, 13}},
    {"GridGroup", GroupBox, {4, 151, 163, 50}, Text::GridSpacingGroup},
    {"HorzGridText", Label, {11, 166, 45, 13}, Text::GridHorizontalLabel, AlignRight},
    {"HorizontalGridEdit", Edit, {59, 164, 33, 13}, Limit(6)},
    {"VertGridText", Label, {10, 184, 45, 12}, Text::GridVerticalLabel, AlignRight},
    {"VerticalGridEdit", Edit, {59, 183, 33, 12}, Limit(6)},
    {"InchesBtn", RadioButton, {108, 166, 56, 11}, Text::Inches},
    {"PixelsBtn", RadioButton, {108, 183, 56, 11}, Text::GridPixels},
    {"theGroupBox1", GroupBox, {170, 151, 194, 50}},
    {"Support1ofN", CheckBox, {175, 160, 184, 11}, Text::CountPagesFirst},
    {"PasswordText", Label, {175, 173, 185, 11}, Text::PasswordLabel},
    {"PasswordEdit", Edit, {176, 185, 184, 13}, forms::Password},
    {"OkBtn", Button, {312, 3, 53, 14}, Text::Ok, Default},
    {"CancelBtn", Button, {312, 22, 53, 13}, Text::Cancel},
};

// The finest spacing is given in pixels for both units. The coarsest has a limit for each, because
// 100 pixels are a different length at each resolution.
constexpr double finestGridPixels = 2;
constexpr double coarsestGridPixels = 100;
constexpr double coarsestGridInches = 2;

bool UserKnows(QWidget* owner, const QByteArray& password, TextId caption)
{
    return tsReportLogDlg(owner, password, caption).Show() == tsReportLogDlg::Matched;
}

} // namespace

constexpr FormTable tsReportCfgDialog{
    "tsReportCfgDialog", {370, 211}, Text::ReportPropertiesCaption, controls, "Configuring a Report"};

tsReportCfgDlg::tsReportCfgDlg(QWidget* owner, const ReportDocument& report)
    : DialogWindow(tsReportCfgDialog, owner),
      gridEdits_{{"HorizontalGridEdit", report.nHPixelsPerInch},
                 {"VerticalGridEdit", report.nVPixelsPerInch}},
      nXlate(report.lMetric ? centimetresPerInch : 1),
      cOldPassword(report.cReportPassword),
      lInches(report.lGridInches)
{
    SetTextValue("Title", report.cReportTitle);
    SetTextValue("Comments", report.cReportComments);
    SetTextValue("PrintToFileName", report.cPrintFile);
    SetChecked("Support1ofN", report.lSupport1ofN);
    ShowOldPassword();

    // The button keeps its name in a metric report, where it stands for centimetres.
    SetTextValue("InchesBtn", report.lMetric ? Text::Centimetres : Text::Inches);
    SetChecked(lInches ? "InchesBtn" : "PixelsBtn");
    ShowSpacing("HorizontalGridEdit", report.nHGrid);
    ShowSpacing("VerticalGridEdit", report.nVGrid);
    // Connected last, so that checking the button and filling in the spacing above convert
    // nothing.
    WhenChanged({"InchesBtn", "PixelsBtn"}, [this] { SwitchGridUnit(IsChecked("InchesBtn")); });
}

int tsReportCfgDlg::Show()
{
    // The constructor has already put the old password in the field. Hiding the field does not
    // empty it, so pressing OK leaves the password as it was.
    if (!cOldPassword.isEmpty() && !UserKnows(parentWidget(), cOldPassword, Text::ReportPasswordCaption))
        ShowControl({"PasswordText", "PasswordEdit"}, false);
    return DialogWindow::Show();
}

QByteArray tsReportCfgDlg::Password() const
{
    const QString typed = TextValue("PasswordEdit");
    // Compared before trimming, so an unchanged password that begins with blanks is kept. A new
    // one loses its leading blanks, and one of nothing but blanks removes the protection.
    if (ScrambledPassword(typed) == cOldPassword)
        return cOldPassword;
    return IsBlankText(typed) ? QByteArray() : ScrambledPassword(TrimLeadingBlanks(typed).toString());
}

void tsReportCfgDlg::OnOkBtn()
{
    if (!ConfirmPassword())
        return;
    // The getters read the fields, so the corrected spacing is written back before the dialog
    // ends. A refused password returns earlier and leaves the spacing as typed.
    for (const GridEdit& edit : gridEdits_)
        KeepWithinLimits(edit);
    DialogWindow::OnOkBtn();
}

void tsReportCfgDlg::SwitchGridUnit(bool inches)
{
    // A second notice for the same unit would convert the values again.
    if (inches == lInches)
        return;
    // Set before the loop, because `ShowSpacing` chooses the decimals by it: three for a length,
    // none for pixels.
    lInches = inches;
    for (const auto& [name, pixelsPerInch] : gridEdits_) {
        // At 96 pixels per inch a centimetre has 96 / 2.54 = 37.8 pixels. A spacing of 0.5 cm
        // becomes 18.9, shown as 19, and switching back gives 0.503, so a round trip can shift the
        // value slightly.
        const double pixelsPerUnit = pixelsPerInch / nXlate;
        ShowSpacing(name, inches ? NumberValue(name) / pixelsPerUnit : NumberValue(name) * pixelsPerUnit);
    }
}

void tsReportCfgDlg::ShowSpacing(const char* edit, double spacing)
{
    SetNumberValue(edit, spacing, lInches ? 3 : 0);
}

void tsReportCfgDlg::KeepWithinLimits(const GridEdit& edit)
{
    const double typed = NumberValue(edit.name);
    if (!lInches) {
        ShowSpacing(edit.name, std::clamp(Round(typed, 0), finestGridPixels, coarsestGridPixels));
        return;
    }
    // At 96 pixels per inch the lower limit is 2 / 96 = 0.021 inches, or 0.053 cm in a metric
    // report; the upper one is 2 inches or 5.08 cm.
    const double allowed =
        std::clamp(typed, finestGridPixels / edit.pixelsPerInch * nXlate, coarsestGridInches * nXlate);
    // A value within the limits is not written back, so it keeps the decimals that were typed.
    if (allowed != typed)
        ShowSpacing(edit.name, allowed);
}

bool tsReportCfgDlg::ConfirmPassword()
{
    const QByteArray password = Password();
    // Removing the password or keeping the old one needs no confirmation; a new one has to be
    // entered a second time.
    if (password.isEmpty() || password == cOldPassword ||
        UserKnows(this, password, Text::ConfirmPasswordCaption))
        return true;
    ErrorMsg(this, windowTitle(), Text::PasswordsDiffer);
    // The rejected entry gives way to the old password, and the false answer keeps the dialog open
    // for another try.
    ShowOldPassword();
    Focus("PasswordEdit");
    return false;
}

void tsReportCfgDlg::ShowOldPassword()
{
    SetTextValue("PasswordEdit", FromWindows1252(Decrypt(cOldPassword, odbc_key2())));
}

} // namespace tessaly
