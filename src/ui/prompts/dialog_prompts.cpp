#include "ui/prompts/dialog_prompts.h"

#include "ui/forms/form_registry.h"
#include "ui/prompts/error_dlg.h"
#include "ui/prompts/message_box.h"
#include "ui/prompts/print_msg_dlg.h"
#include "ui/prompts/printer_dlg.h"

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

std::unique_ptr<ProgressBox> DialogPrompts::OpenProgressBox(QWidget* owner, const QString& caption,
                                                            const QString& message)
{
    return std::make_unique<tsPrintMsgDlg>(owner, caption, message);
}

QString DialogPrompts::GetPrintFileName(QWidget* owner, const QString& suggestion)
{
    return tessaly::GetPrintFileName(owner, suggestion);
}

bool DialogPrompts::EditPrinterSetup(QWidget* owner, PrintDialogBlock& block)
{
    PrinterDlg dialog(owner, block);
    if (!dialog.Show())
        return false;
    block = dialog.Block();
    return true;
}

void RegisterPrompts()
{
    RegisterForms({&tsErrorDialog, &tsPrintMsgDialog, &PrintDialog, &PrintSetupDialog});

    static DialogPrompts dialogs;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        SetDefaultPrompts(dialogs);
}

} // namespace tessaly
