/*
 * Supplies the answers for when nobody is there to ask, and tracks which Prompts object is in
 * force. A derived class overrides just the questions that it can put to someone. A scoped object
 * takes precedence over the default one, and nested scopes form a chain in which each restores the
 * one before it.
 */
#include "engine/support/prompts.h"

#include "engine/support/progress_box.h"

#include <QStringList>

#include <cstdio>
#include <utility>

namespace tessaly {
namespace {

Prompts unattendedPrompts;
// Starts at the unattended object, so CurrentPrompts has something to refer to before
// SetDefaultPrompts is called.
Prompts* defaultPrompts = &unattendedPrompts;
Prompts* scopedPrompts = nullptr;

void WriteToStandardError(QString message)
{
    // Skipping empty parts closes up blank lines: "a\r\rb" prints as two lines.
    const QStringList lines = message.replace(u'\r', u'\n').split(u'\n', Qt::SkipEmptyParts);
    std::fprintf(stderr, "%s\n", qUtf8Printable(lines.join(u'\n')));
}

} // namespace

bool Prompts::ShowError(const QString& message, bool)
{
    WriteToStandardError(message);
    return false;
}

Answer Prompts::ShowMessage(QWidget*, MessageKind kind, const QString& caption, const QString& message)
{
    WriteToStandardError(caption + ": " + message);
    switch (kind) {
    case MessageKind::YesNo: return Answer::No;
    case MessageKind::YesNoCancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

std::unique_ptr<ProgressBox> Prompts::OpenProgressBox(QWidget*, const QString&, const QString&)
{
    // This is an object and not null because its Show is what calls the run.
    return std::make_unique<ProgressBox>();
}

QString Prompts::GetPrintFileName(QWidget*, const QString&)
{
    return {};
}

bool Prompts::UserTypedPrintFile(const QString&) const
{
    return false;
}

bool Prompts::EditPrinterSetup(QWidget*, PrintDialogBlock&)
{
    return false;
}

bool Prompts::AskReportPassword(QWidget*, const QByteArray&)
{
    return false;
}

std::optional<QString> Prompts::BuildExpression(QWidget*, const ExpressionRequest&)
{
    return std::nullopt;
}

std::optional<QString> Prompts::AskForTable(QWidget*, const QString&, const QString&,
                                            const std::function<bool(const QString&)>&)
{
    return {};
}

std::optional<QString> Prompts::AskForDriver(QWidget*, const QString&)
{
    return {};
}

bool Prompts::AskForLogin(QWidget*, tsSQLQuery&)
{
    return false;
}

void Prompts::WaitForStatement(const std::function<bool()>& poll, const std::function<void()>&)
{
    // The loop has no pause of its own and relies on the one in poll.
    while (!poll()) {
    }
}

Prompts& CurrentPrompts()
{
    return scopedPrompts ? *scopedPrompts : *defaultPrompts;
}

void SetDefaultPrompts(Prompts& prompts)
{
    defaultPrompts = &prompts;
}

ScopedPrompts::ScopedPrompts(Prompts& prompts) : outer_(std::exchange(scopedPrompts, &prompts)) {}

ScopedPrompts::~ScopedPrompts()
{
    // Scopes have to end in the reverse order of their start, as local objects do; otherwise an
    // ended scope's prompts could come back into force.
    scopedPrompts = outer_;
}

} // namespace tessaly
