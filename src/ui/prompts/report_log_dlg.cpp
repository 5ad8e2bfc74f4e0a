/*
 * Checks a typed password by scrambling it and comparing the bytes with the stored ones, which are
 * never turned back into text. The stored bytes must come from the same code page and key, or no
 * entry would match.
 */
#include "ui/prompts/report_log_dlg.h"

#include "engine/support/language.h"
#include "engine/support/scrambler.h"
#include "engine/support/texts/datasources.h"
#include "platform/os/windows1252.h"

#include <utility>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"PasswordText", Label, {12, 11, 205, 11}, Text::PasswordLabel},
    {"Password", Edit, {12, 25, 205, 12}, Password},
    {"OkBtn", Button, {42, 57, 54, 14}, Text::Ok, Default},
    {"CancelBtn", Button, {132, 57, 53, 14}, Text::Cancel},
};

} // namespace

constexpr FormTable tsReportLogDialog{
    "tsReportLogDialog", {228, 79}, Text::ReportPasswordCaption, controls, "Configuring a Report"};

QByteArray ScrambledPassword(const QString& typed)
{
    return Encrypt(ToWindows1252(typed), odbc_key2());
}

tsReportLogDlg::tsReportLogDlg(QWidget* owner, QByteArray scrambledPassword, TextId caption)
    : DialogWindow(tsReportLogDialog, owner), expected_(std::move(scrambledPassword))
{
    setWindowTitle(tsLangString(caption));
    Focus("Password");
}

void tsReportLogDlg::OnOkBtn()
{
    // Kept apart from the result, because a wrong password and Cancel both end the dialog with
    // Rejected.
    wrongEntry_ = ScrambledPassword(TextValue("Password")) != expected_;
    EndDialog(wrongEntry_ ? int{Rejected} : Matched);
}

} // namespace tessaly
