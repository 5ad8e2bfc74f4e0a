#pragma once

#include "engine/support/prompts.h"

namespace tessaly {

/// Asks the user in dialogs.
class DialogPrompts : public Prompts {
public:
    bool ShowError(const QString& message, bool offerSuppress) override;
    Answer ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                       const QString& message) override;
    std::optional<QString> AskForTable(QWidget* owner, const QString& title, const QString& proposal,
                                       const std::function<bool(const QString&)>& accept) override;
    std::optional<QString> AskForDriver(QWidget* owner, const QString& driver) override;
    bool AskForLogin(QWidget* owner, tsSQLQuery& query) override;
    void WaitForStatement(const std::function<bool()>& poll, const std::function<void()>& cancel) override;
    std::unique_ptr<ProgressBox> OpenProgressBox(QWidget* owner, const QString& caption,
                                                 const QString& message) override;
    QString GetPrintFileName(QWidget* owner, const QString& suggestion) override;
    /// The last name that the dialog of `GetPrintFileName` answered.
    bool UserTypedPrintFile(const QString& file) const override;
    bool AskReportPassword(QWidget* owner, const QByteArray& password) override;
    std::optional<QString> BuildExpression(QWidget* owner, const ExpressionRequest& request) override;
    bool EditPrinterSetup(QWidget* owner, PrintDialogBlock& block) override;

private:
    QString typedPrintFile_;
};

/// Registers this folder's forms, and makes `DialogPrompts` the default if the host can show windows.
void RegisterPrompts();

} // namespace tessaly
