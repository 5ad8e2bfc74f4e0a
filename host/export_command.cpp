/*
 * Checks the options before anything is loaded, so wrong usage throws a UsageError, for which main
 * prints the usage text and returns WrongUsage. A report that does not load ends the command with
 * Failure; otherwise the exit code is worked out from the report's printer device after the run.
 */
#include "api/tessaly.h"
#include "commands.h"
#include "console.h"
#include "environment.h"

namespace tessaly::host {
namespace {

ExitCode Export(const CommandLine& line)
{
    // Upper case makes "pdf" and "PDF" equal, and a missing option becomes an empty string, which
    // fails the check below.
    const QString type = line.Option("--type").value_or(QString()).toUpper();
    const auto output = line.Option("--output");
    if (type != "PDF" && type != "HTML")
        throw UsageError{"--type must be pdf or html"};
    if (!output)
        throw UsageError{"--output is missing"};

    Console console;
    const auto report = LoadReport(line.Report(), line.Option("--data").value_or(QString()));
    if (!report)
        return Failure;
    report->PrintExport({.target = type, .fileName = *output, .title = NameOf(*report)});
    // After the run, which may refuse the file for another reason.
    if (report->PrinterDevice().LastOutcome() == RunOutcome::Delivered)
        WarnOfAnotherType(*output, type);
    return console.Conclude(report->PrinterDevice());
}

} // namespace

const HostCommand exportCommand{
    "export",
    "REPORT --type pdf|html --output FILE [--data DIR]",
    "  Writes all pages of a report to one file. Needs no display and asks nothing.\n"
    "  --type pdf|html    a PDF document, or a web page that needs no other file\n"
    "  --output FILE      the file to write\n"
    "  --data DIR         look for the report's tables here first\n",
    {Syntax::One, "--type --output --data"},
    false,
    Export,
};

} // namespace tessaly::host
