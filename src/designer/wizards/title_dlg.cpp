/*
 * Lets the user enter the report's title and comments, and passes each change straight to the
 * report.
 */
#include "designer/wizards/title_dlg.h"

#include "engine/model/report_document.h"
#include "engine/support/language.h"
#include "engine/support/texts/report_window.h"
#include "engine/support/texts/wizards.h"

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"TheFixedText1", Label, {20, 30, 296, 9}, Text::ReportTitleLabel},
    {"Title", Edit, {20, 41, 296, 13}},
    {"TheFixedText2", Label, {20, 60, 296, 11}, Text::ReportCommentsLabel},
    {"Comments", MultiLineEdit, {20, 72, 296, 67}},
};

} // namespace

constexpr FormTable tsRWTitleDialog{
    "tsRWTitleDialog", {359, 218}, Text::WizardTitleTab, controls, "Report Wizards"};

tsRWTitleDlg::tsRWTitleDlg(QWidget* wizard, ReportDocument& report) : DialogWindow(tsRWTitleDialog, wizard)
{
    // Any earlier title is replaced by the default one, which the edit control then shows.
    report.cReportTitle = tsLangString(Text::DefaultReportTitle);
    SetTextValue("Title", report.cReportTitle);
    // The handlers keep a reference to the report, so it must outlive this page. Comments stay as
    // they are until their control changes.
    WhenChanged("Title", [this, &report] { report.cReportTitle = TextValue("Title"); });
    WhenChanged("Comments", [this, &report] { report.cReportComments = TextValue("Comments"); });
}

} // namespace tessaly
