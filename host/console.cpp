#include "console.h"

#include "termination.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace tessaly::host {
namespace {

/// Replaces the terminal's last line. Where standard error is no terminal, it does nothing.
void ShowStatus(const QString& status)
{
    static const bool onTerminal = isatty(STDERR_FILENO);
    static bool shown = false;
    if (onTerminal && (std::exchange(shown, !status.isEmpty()) || shown))
        std::fprintf(stderr, "\r\033[K%s", qUtf8Printable(status));
}

/// Messages are worded for boxes, in which blank lines set the cause apart. Not by a regular expression,
/// which matches nothing in a message that names a file whose name is not UTF-8.
void SayOnOneLine(const QString& message)
{
    ShowStatus({});
    QStringList lines = QString(message).replace(u'\r', u'\n').split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    // A line of a box ends where the next begins; on one line, a sentence that had no stop gets one.
    QString joined;
    for (const QString& line : std::as_const(lines)) {
        if (!joined.isEmpty())
            joined += joined.back().isLetterOrNumber() ? QStringLiteral(". ") : QStringLiteral(" ");
        joined += line;
    }
    Say(joined);
}

class StatusLine : public ProgressBox {
public:
    void Show(const std::function<void()>& run) override
    {
        const CancelOnSignal cancelling;
        run();
        Hide();
    }

    void Hide() override { ShowStatus({}); }
    bool Quit() override { return CancelRequested(); }
    void SetRange(int pageTotal) override { ofTotal_ = QString(" of %1").arg(pageTotal); }

    void SetPageNo(int page) override
    {
        constexpr int millisecondsBetweenUpdates = 100;
        if (page < 1) {
            ShowStatus(page == CountingPages ? "Counting pages" : "Preparing");
        } else if (!lastUpdate_.isValid() || lastUpdate_.hasExpired(millisecondsBetweenUpdates)) {
            ShowStatus(QString("Page %1").arg(page) + ofTotal_);
            lastUpdate_.start();
        }
    }

private:
    QString ofTotal_;
    QElapsedTimer lastUpdate_;
};

} // namespace

void WarnOfAnotherType(const QString& file, const QString& type)
{
    const QString extension = QFileInfo(file).suffix().toUpper();
    const bool html = type == "HTML";
    if (extension.isEmpty() || extension == type || (html && extension == "HTM"))
        return;
    Say(QString("%1 gets %2, not what its extension says")
            .arg(file, html ? "an HTML page" : "a PDF document"));
}

Console::Console()
{
    // A file that passes its size limit is then a failed write like any other, and is cleared away.
    std::signal(SIGXFSZ, SIG_IGN);
}

ExitCode Console::Conclude(const PtrDevice& device) const
{
    const RunOutcome outcome = device.LastOutcome();
    if (outcome == RunOutcome::Cancelled)
        Say("cancelled");
    if (errorReported_)
        return Failure;

    switch (outcome) {
    case RunOutcome::Delivered: return Success;
    case RunOutcome::NothingToPrint: Say("the report has nothing to print"); return Success;
    case RunOutcome::Cancelled: return Failure;
    default: Say("the report could not be run"); return Failure;
    }
}

bool Console::ShowError(const QString& message, bool)
{
    errorReported_ = true;
    SayOnOneLine(message);
    return false;
}

Answer Console::ShowMessage(QWidget*, MessageKind kind, const QString&, const QString& message)
{
    errorReported_ |= kind == MessageKind::Error;
    SayOnOneLine(message);
    switch (kind) {
    case MessageKind::YesNo: return Answer::No;
    case MessageKind::YesNoCancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

std::unique_ptr<ProgressBox> Console::OpenProgressBox(QWidget*, const QString&, const QString&)
{
    return std::make_unique<StatusLine>();
}

void Console::WaitForStatement(const std::function<bool()>& poll, const std::function<void()>& cancel)
{
    ShowStatus("Waiting for the database");
    const CancelOnSignal cancelling;
    for (bool cancelled = false; !poll();) {
        if (CancelRequested() && !std::exchange(cancelled, true))
            cancel();
    }
    ShowStatus({});
}

} // namespace tessaly::host
