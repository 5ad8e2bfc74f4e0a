/*
 * Turns the command line into a PrintRequest, loads the report, chooses a destination on its
 * printer device, sets copies and pages there, and prints. Parse throws a UsageError before
 * anything is loaded, whereas an unknown printer is told by ChooseDestination and ends in Failure.
 * The destination is settled before copies and pages are set, as all three act on the same device,
 * and the outcome is read from that device after the run.
 */
#include "api/tessaly.h"
#include "commands.h"
#include "console.h"
#include "environment.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace tessaly::host {
namespace {

constexpr int mostCopies = 9999;

struct PageRange {
    int from;
    int to;
};

// Where pages or copies is empty, Print does not touch that setting of the device.
struct PrintRequest {
    QString report;
    QString dataPath;
    std::optional<QString> output;
    std::optional<QString> printer;
    std::optional<PageRange> pages = {};
    std::optional<int> copies = {};
};

/// "2" is one page, "2-5" a range, and "2-" runs to the end, as in the print dialog.
PageRange ParsePages(const QString& text)
{
    // Nine digits at most keep each number within an int. Text that does not match, such as "abc"
    // or ten digits, leaves the captures empty, so the start becomes 0 and is refused below.
    const auto match = QRegularExpression("^([0-9]{1,9})(-([0-9]{0,9}))?$").match(text);
    const int from = match.captured(1).toInt();
    // "2" has no second group and ends at 2, "2-5" ends at 5, and "2-" has an empty third group
    // and ends at openEndedPage. The maximum keeps an open range that starts beyond openEndedPage
    // from being refused as one that runs backwards.
    const int to = !match.hasCaptured(2)         ? from
                   : match.captured(3).isEmpty() ? std::max(from, openEndedPage)
                                                 : match.captured(3).toInt();
    if (from < 1 || to < from)
        throw UsageError{"--pages takes a page or a range such as 2, 2-5 or 2-, not " + text};
    // A range that starts past the last page that a run can make is one past the report's end.
    return {std::min(from, openEndedPage + 1), std::min(to, openEndedPage)};
}

int ParseCopies(const QString& text)
{
    // toInt gives 0 for text that is no number or does not fit an int, so the range check also
    // refuses "abc" and "99999999999".
    const int copies = text.toInt();
    if (copies < 1 || copies > mostCopies)
        throw UsageError{QString("--copies takes a number from 1 to %1, not %2").arg(mostCopies).arg(text)};
    return copies;
}

PrintRequest Parse(const CommandLine& line)
{
    PrintRequest request{line.Report(), line.Option("--data").value_or(QString()), line.Option("--output"),
                         line.Option("--printer")};
    if (request.output && request.printer)
        throw UsageError{"--output and --printer exclude each other"};
    if (const auto pages = line.Option("--pages"))
        request.pages = ParsePages(*pages);
    if (const auto copies = line.Option("--copies"))
        request.copies = ParseCopies(*copies);
    return request;
}

QString PrinterNames()
{
    QStringList names;
    for (const DevNames& printer : PtrDevice::GetPrinters())
        names += printer.name;
    return names.join(", ");
}

/// False after saying why the pages have nowhere to go.
bool ChooseDestination(PtrDevice& device, const PrintRequest& request)
{
    if (request.output) {
        device.PromptForFile = false;
        return device.SetPrinterByName(BuiltInPrinter().name);
    }
    // Settings that were stored on another system may have no place for copies.
    if (request.copies && !request.printer && !(device.DeviceModeFields() & FieldCopies))
        device.SetPrinterByName(device.PrinterName());
    if (request.printer && !device.SetPrinterByName(*request.printer)) {
        Say(QString("there is no printer \"%1\"; the printers are: %2")
                .arg(*request.printer, PrinterNames()));
        return false;
    }
    // Looks at the printer now in force, so it covers the report's own printer as well as one
    // named by --printer.
    if (IsBuiltInPrinter(device.PrinterName())) {
        Say(QString("the printer \"%1\" writes a file; name it with --output").arg(device.PrinterName()));
        return false;
    }
    return true;
}

ExitCode Print(const CommandLine& line)
{
    const PrintRequest request = Parse(line);
    Console console;
    const auto report = LoadReport(request.report, request.dataPath);
    if (!report || !ChooseDestination(report->PrinterDevice(), request))
        return Failure;

    PtrDevice& device = report->PrinterDevice();
    if (request.copies)
        device.SetCopies(*request.copies);
    if (request.pages) {
        device.SetPageNums(true);
        device.SetFromPage(request.pages->from);
        device.SetToPage(request.pages->to);
    }

    report->Print({.jobName = NameOf(*report), .printFile = request.output});
    // After the run, which may refuse the file for another reason.
    if (request.output && device.LastOutcome() == RunOutcome::Delivered)
        WarnOfAnotherType(*request.output, "PDF");
    return console.Conclude(device);
}

} // namespace

const HostCommand printCommand{
    "print",
    "REPORT [--data DIR] [--output FILE.pdf | --printer NAME] [--pages FROM-TO] [--copies N]",
    "  Prints a report, on its own printer unless told otherwise. Needs no display and asks nothing.\n"
    "  --data DIR         look for the report's tables here first\n"
    "  --output FILE.pdf  write a PDF instead of printing\n"
    "  --printer NAME     print on this printer\n"
    "  --pages FROM-TO    print only these pages; 2 is page 2 alone, and 2- runs to the end\n"
    "  --copies N         print this many collated copies\n",
    {Syntax::One, "--data --output --printer --pages --copies"},
    false,
    Print,
};

} // namespace tessaly::host
