#pragma once

#include "engine/support/messages.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace tessaly {

class ProgressBox;
struct PrintDialogBlock;
struct ExpressionRequest;

class tsSQLQuery;

/// Every question that the engine puts to the user.
///
/// This class itself is for running unattended: it writes messages to standard error and declines every
/// question. `DialogPrompts` (ui/prompts) shows the dialogs; a command line or a test overrides what it
/// needs. Questions take plain values or forward-declared types, so that this header stays light.
class Prompts {
public:
    virtual ~Prompts() = default;

    /// Shows an error. True when the user, offered the choice, wants to see no more of them.
    virtual bool ShowError(const QString& message, bool offerSuppress);

    virtual Answer ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                               const QString& message);

    /// Asks where a missing table is. Only a file that `accept` agrees to is answered.
    virtual std::optional<QString> AskForTable(QWidget* owner, const QString& title, const QString& proposal,
                                               const std::function<bool(const QString&)>& accept);

    /// Asks which DBF driver to try in place of this one.
    virtual std::optional<QString> AskForDriver(QWidget* owner, const QString& driver);

    /// Asks for logins and offers them to the query's `TryLogin`. True once one has been accepted.
    virtual bool AskForLogin(QWidget* owner, tsSQLQuery& query);

    /// Lets the user cancel a statement that takes long, and returns when `poll` says that it has ended.
    /// `poll` pauses briefly by itself.
    virtual void WaitForStatement(const std::function<bool()>& poll, const std::function<void()>& cancel);

    /// Whether the user can give a protected report's password, which is handed in scrambled.
    virtual bool AskReportPassword(QWidget* owner, const QByteArray& password);

    /// Opens the expression builder and answers the edited expression; nothing after a cancel.
    virtual std::optional<QString> BuildExpression(QWidget* owner, const ExpressionRequest& request);

    /// The box of a print run, not yet shown. Unattended, it shows nothing and the run simply goes ahead.
    virtual std::unique_ptr<ProgressBox> OpenProgressBox(QWidget* owner, const QString& caption,
                                                         const QString& message);

    /// Where to write a print job; empty when the user cancels.
    virtual QString GetPrintFileName(QWidget* owner, const QString& suggestion);
    /// Whether the user typed this name where `GetPrintFileName` asked, and so is to be told when it says
    /// another type than the document's. A name that a host answers in its own way is the host's business.
    virtual bool UserTypedPrintFile(const QString& file) const;

    /// The print dialog or, with the flag `PrintSetupOnly`, the setup dialog. True when the user confirmed.
    virtual bool EditPrinterSetup(QWidget* owner, PrintDialogBlock& block);
};

/// The innermost `ScopedPrompts`, else the default.
Prompts& CurrentPrompts();

/// Sets the prompts that apply outside every `ScopedPrompts`. They must live as long as the library is used.
void SetDefaultPrompts(Prompts& prompts);

/// Puts prompts in force for its own lifetime.
class ScopedPrompts {
public:
    explicit ScopedPrompts(Prompts& prompts);
    ScopedPrompts(const ScopedPrompts&) = delete;
    ScopedPrompts& operator=(const ScopedPrompts&) = delete;
    ~ScopedPrompts();

private:
    Prompts* outer_;
};

} // namespace tessaly
