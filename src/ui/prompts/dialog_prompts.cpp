#include "ui/prompts/dialog_prompts.h"

#include "ui/forms/form_registry.h"
#include "ui/prompts/error_dlg.h"
#include "ui/prompts/message_box.h"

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

void RegisterPrompts()
{
    RegisterForms({&tsErrorDialog});

    static DialogPrompts dialogs;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        SetDefaultPrompts(dialogs);
}

} // namespace tessaly
