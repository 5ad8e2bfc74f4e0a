/*
 * Answers the engine's questions by running a dialog for them and reducing its outcome to a plain
 * value: a bool, an `Answer`, a name or an optional that is empty when nothing was chosen. Dialogs
 * built here as locals are read before the call returns, while the progress box is handed over to
 * the caller, who owns it. The one thing remembered between calls is the last print file name.
 * `RegisterPrompts` enters the forms and installs the single instance of the class.
 */
#include "ui/prompts/dialog_prompts.h"

#include "engine/support/texts/datasources.h"
#include "ui/controls/file_dialogs.h"
#include "ui/expressionbuilder/exp_builder_dlg.h"
#include "ui/forms/form_registry.h"
#include "ui/prompts/error_dlg.h"
#include "ui/prompts/login_dlg.h"
#include "ui/prompts/message_box.h"
#include "ui/prompts/print_msg_dlg.h"
#include "ui/prompts/printer_dlg.h"
#include "ui/prompts/rdd_dlg.h"
#include "ui/prompts/report_log_dlg.h"
#include "ui/prompts/sql_exec_wait_dlg.h"

#include <QApplication>

namespace tessaly {

bool DialogPrompts::ShowError(const QString& message, bool offerSuppress)
{
    tsErrorDlg dialog(message, offerSuppress);
    dialog.Show();
    return dialog.SuppressChosen();
}

Answer DialogPrompts::ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                                  const QString& message)
{
    return RunMessageBox(owner, kind, caption, message);
}

std::optional<QString> DialogPrompts::AskForTable(QWidget* owner, const QString& title,
                                                  const QString& proposal,
                                                  const std::function<bool(const QString&)>& accept)
{
    const QString file = OpenFileName32(owner, title, proposal, {tsLangString(Text::TableFiles)},
                                        {tsLangString(Text::TablePattern)}, accept);
    return file.isEmpty() ? std::nullopt : std::optional(file);
}

std::optional<QString> DialogPrompts::AskForDriver(QWidget* owner, const QString& driver)
{
    tsRDDDlg dialog(owner, driver, StandardDriverKinds());
    return dialog.Show() ? std::optional(dialog.Driver()) : std::nullopt;
}

bool DialogPrompts::AskForLogin(QWidget* owner, tsSQLQuery& query)
{
    return tsLoginDlg(owner, query, tsLoginDlg::Purpose::Connect).Show();
}

void DialogPrompts::WaitForStatement(const std::function<bool()>& poll, const std::function<void()>& cancel)
{
    tsSQLExecWaitDlg(nullptr, poll, cancel).Show();
}

std::unique_ptr<ProgressBox> DialogPrompts::OpenProgressBox(QWidget* owner, const QString& caption,
                                                            const QString& message)
{
    return std::make_unique<tsPrintMsgDlg>(owner, caption, message);
}

QString DialogPrompts::GetPrintFileName(QWidget* owner, const QString& suggestion)
{
    // An empty answer is stored too and so replaces the name from an earlier call. The namespace
    // is spelled out because the bare name would find this member function instead of the free
    // one.
    return typedPrintFile_ = tessaly::GetPrintFileName(owner, suggestion);
}

bool DialogPrompts::UserTypedPrintFile(const QString& file) const
{
    // Before the first dialog `typedPrintFile_` is empty, so without the first test an empty name
    // would count as typed. The comparison is exact, case included.
    return !file.isEmpty() && file == typedPrintFile_;
}

std::optional<QString> DialogPrompts::BuildExpression(QWidget* owner, const ExpressionRequest& request)
{
    tsExpBuilderDlg dialog(owner, request);
    return dialog.Show() ? std::optional(dialog.Expression()) : std::nullopt;
}

bool DialogPrompts::AskReportPassword(QWidget* owner, const QByteArray& password)
{
    tsReportLogDlg dialog(owner, password);
    if (dialog.Show() == tsReportLogDlg::Matched)
        return true;
    // A cancel needs no answer; a mistyped password would otherwise look like a report that failed to load.
    if (dialog.WrongEntry())
        ErrorMsg(owner, Text::ReportPasswordCaption, Text::WrongPassword);
    return false;
}

bool DialogPrompts::EditPrinterSetup(QWidget* owner, PrintDialogBlock& block)
{
    PrinterDlg dialog(owner, block);
    if (!dialog.Show())
        return false;
    // The dialog edits a copy, and the caller's block is overwritten only here, so a cancel leaves
    // it as it was.
    block = dialog.Block();
    return true;
}

void RegisterPrompts()
{
    RegisterForms({&tsErrorDialog, &tsPrintMsgDialog, &PrintDialog, &PrintSetupDialog, &tsReportLogDialog});
    RegisterForms({&tsLoginDialog, &tsSQLExecWaitDialog, &tsRDDDialog});

    static DialogPrompts dialogs;
    // The cast gives null when there is no application object yet, or only a `QCoreApplication`
    // without windows. The forms are registered even then, but the default prompts are left alone,
    // so a host that wants dialogs has to create its `QApplication` before this call.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        SetDefaultPrompts(dialogs);
}

} // namespace tessaly
