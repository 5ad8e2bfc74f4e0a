// The sample host: a thin program over the library's public headers.

#include "api/tessaly.h"
#include "commands.h"
#include "environment.h"
#include "platform/os/paths.h"
#include "termination.h"
#include "ui/forms/artwork.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

namespace tessaly::host {
namespace {

const HostCommand* const commands[] = {&designCommand, &printCommand, &previewCommand, &exportCommand};

void WriteUsage(std::FILE* stream)
{
    const char* lead = "Usage:";
    for (const HostCommand* command : commands) {
        const char* format = command == &designCommand ? "%-6s tessaly [%s] %s\n" : "%-6s tessaly %s %s\n";
        std::fprintf(stream, format, lead, command->name, command->synopsis);
        lead = "";
    }
    std::fputs("       tessaly --help | --version\n", stream);
}

void WriteHelp()
{
    WriteUsage(stdout);
    for (const HostCommand* command : commands)
        std::printf("\n%s\n%s", command->name, command->description);
    std::puts("\nAn SQL login is taken from the environment variables TESSALY_USER and TESSALY_PASSWORD.\n"
              "Messages of the toolkit go to the file that TESSALY_DEBUG_LOG names, if any.\n"
              "The exit code is 0 on success, 1 when an error was reported, and 2 for wrong usage.\n"
              "\n"
              "The exit codes of print and export:\n"
              "  0  Every page asked for was printed or written, or the report has no page to print, which\n"
              "     is said. An expression that could not be worked out on some rows is told, with how many\n"
              "     and the first of them; there it counted as false or empty.\n"
              "  1  An error was told, or the run was cancelled. Nothing may have been printed or written,\n"
              "     and what was is not to be relied on. A report of more than 32,000 pages and a range\n"
              "     of pages that starts past the report's end are errors.\n"
              "  2  The command line was wrong, and nothing was run.\n"
              "Whatever is told goes to standard error.");
}

/// Takes the command's name off the words, if they start with one.
const HostCommand& TakeCommand(QStringList& words)
{
    for (const HostCommand* command : commands) {
        if (words.value(0) == command->name) {
            words.removeFirst();
            return *command;
        }
    }
    // A mistyped command must not open the designer on a report of that name.
    if (QRegularExpression("^[a-z]+$").match(words.value(0)).hasMatch() && !QFile::exists(words.front()))
        throw UsageError{"unknown command " + words.front()};
    return designCommand;
}

/// Qt's own messages, such as what the platform lacks outside a desktop session or what an image reader
/// did not recognise, tell the user nothing; they go to the file that TESSALY_DEBUG_LOG names, if any. Only
/// the message before Qt ends the program is shown.
void ToDebugLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QByteArray log = qgetenv("TESSALY_DEBUG_LOG");
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        return;
    }
    if (std::FILE* file = log.isEmpty() ? nullptr : std::fopen(log.constData(), "a")) {
        std::fprintf(file, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
        std::fclose(file);
    }
}

/// Without one Qt would abort the program.
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

ExitCode Run(char* program, QStringList words)
{
    const QStringList beforeOperands = words.mid(0, words.indexOf("--"));
    if (beforeOperands.contains("--help")) {
        WriteHelp();
        return Success;
    }
    if (beforeOperands.contains("--version")) {
        std::printf("tessaly %s\n", Version());
        return Success;
    }

    const HostCommand& command = TakeCommand(words);
    const CommandLine line(words, command.syntax);
    qInstallMessageHandler(ToDebugLog);
    if (!command.needsDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (!HasDisplay()) {
        Say(QString("%1 needs a display, and there is none").arg(command.name));
        return Failure;
    }

    // Qt would take words such as "--style" for options of its own.
    int count = 1;
    char* arguments[] = {program, nullptr};
    const QApplication application(count, arguments);
    ChooseWorkingDirectory();
    // Start-up may already have something to say, such as that the language module was refused, and a
    // command without a display could never be answered.
    Prompts unattended;
    std::optional<ScopedPrompts> quiet;
    if (!command.needsDisplay)
        quiet.emplace(unattended);
    CleanUpOnTermination();
    StartUp();
    InitEnvironment();
    if (command.needsDisplay)
        QApplication::setWindowIcon(Artwork("application"));
    return command.run(line);
}

} // namespace
} // namespace tessaly::host

int main(int argc, char* argv[])
{
    using namespace tessaly::host;

    QStringList words;
    for (int at = 1; at < argc; ++at)
        words += tessaly::DecodeFileName(argv[at]); // a report's name need not be UTF-8
    try {
        return Run(argv[0], words);
    } catch (const UsageError& error) {
        Say(error.message);
        WriteUsage(stderr);
        return WrongUsage;
    }
}
