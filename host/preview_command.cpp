/*
 * Shows a report in the preview window and derives the exit code from the errors told meanwhile.
 * Loading runs under plain Prompts and the window under WatchedDialogs, which passes each call on
 * to DialogPrompts and notes errors in a flag that Preview reads at the end.
 */
#include "api/tessaly.h"
#include "commands.h"
#include "environment.h"

namespace tessaly::host {
namespace {

/// The library's own dialogs, watched for the sake of the exit code.
class WatchedDialogs : public DialogPrompts {
public:
    bool ShowError(const QString& message, bool offerSuppress) override
    {
        errorReported = true;
        return DialogPrompts::ShowError(message, offerSuppress);
    }

    Answer ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                       const QString& message) override
    {
        // Or-ing keeps an earlier error: a later message of a milder kind cannot clear the flag.
        errorReported |= kind == MessageKind::Error;
        return DialogPrompts::ShowMessage(owner, kind, caption, message);
    }

    bool errorReported = false;
};

/// Until there is a window, what goes wrong is told where the command was typed.
std::unique_ptr<TsReport> LoadUnattended(const CommandLine& line)
{
    Prompts unattended;
    // Declared after the prompts it refers to, so it is destroyed first and never outlives them.
    const ScopedPrompts inForce(unattended);
    return LoadReport(line.Report(), line.Option("--data").value_or(QString()));
}

ExitCode Preview(const CommandLine& line)
{
    const auto report = LoadUnattended(line);
    if (!report)
        return Failure;

    WatchedDialogs dialogs;
    const ScopedPrompts inForce(dialogs);
    report->PrintPreview({.jobName = NameOf(*report), .statusCaption = NameOf(*report)});
    return dialogs.errorReported ? Failure : Success;
}

} // namespace

const HostCommand previewCommand{
    "preview",
    "REPORT [--data DIR]",
    "  Shows a report's pages in a window, from which it can be printed or exported.\n"
    "  --data DIR         look for the report's tables here first\n",
    {Syntax::One, "--data"},
    true,
    Preview,
};

} // namespace tessaly::host
