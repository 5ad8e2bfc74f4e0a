// Handing a report to its printer device.

#include "engine/model/layout/paper_setup.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/texts/model.h"
#include "engine/support/texts/printing.h"
#include "platform/os/paths.h"

namespace tessaly {
namespace {

/// A print file that the report stores comes from another system, so its folder is found as a stored name
/// is; the file itself keeps its name. Any other name is the host's, which is written as it is.
QString OutputFile(const ReportDocument& report, const QString& given)
{
    if (given != report.cPrintFile || !report.PrintFileIsStored())
        return given;
    return ResolvePath(DirectoryOf(given)) + FileNameOf(given);
}

/// The name of a job or document for which the host gives none.
QString DefaultTitle(const ReportDocument& report)
{
    const QString title = report.DocumentTitle();
    return title.isEmpty() ? PrintOptions().title : title;
}

} // namespace

// The device is held for the length of a run, in which the host may give the report another or close it.

void ReportDocument::Print(const RunTexts& texts)
{
    if (const auto device = oPrinter; PrepareRun())
        device->Print(PrintOptionsFor(texts));
}

void ReportDocument::PrintPreview(const RunTexts& texts, PreviewOptions window)
{
    window.print = PrintOptionsFor(texts);
    if (const auto device = oPrinter; PrepareRun())
        device->PrintPreview(window);
}

void ReportDocument::PrintExport(ExportOptions options)
{
    if (options.fileName.isEmpty()) {
        options.fileName = cPrintFile;
        options.fileNameOffered = PrintFileIsStored();
    } else {
        options.fileName = OutputFile(*this, options.fileName);
    }
    if (!options.title)
        options.title = DefaultTitle(*this);
    if (const auto device = oPrinter; PrepareRun())
        device->PrintExport(options);
}

/// Reports may share a device, which then serves the one that asked last.
bool ReportDocument::ClaimDevice()
{
    if (aSections.empty() || oPrinter->IsBusy())
        return false;
    oPrinter->SetReportOwner(this);
    return true;
}

void ReportDocument::LeaveDevice()
{
    if (oPrinter->ReportOwner() != this)
        return;
    oPrinter->_QuitPreview(false);
    oPrinter->SetReportOwner(nullptr);
}

bool ReportDocument::PrepareRun()
{
    // A report without sections, such as one that has been closed, starts nothing, and says so as a busy
    // device does.
    if (aSections.empty() || oPrinter->IsBusy()) {
        const QString why = aSections.empty() ? tsLangString(Text::ReportIsClosed) : oPrinter->WhyBusy();
        oPrinter->RefuseRun(*this, why);
        return false;
    }
    if (!oPrinter->Accepts() || !ClaimDevice())
        return false;
    oPrinter->ChangeForRun([this] { CopyPaperInfoFromSection(*oPrinter, *aSections.front()); });
    oPrinter->Support1ofN = lSupport1ofN;
    oPrinter->HomeFolder = ReportFolder();
    return true;
}

PrintOptions ReportDocument::PrintOptionsFor(const RunTexts& texts) const
{
    return {.title = texts.jobName.value_or(DefaultTitle(*this)),
            .printFile = texts.printFile ? OutputFile(*this, *texts.printFile) : cPrintFile,
            .printFileOffered = !texts.printFile && PrintFileIsStored(),
            // The user who is asked for a file most likely wants it named for the report.
            .proposedFile = cRptFile.isEmpty() ? QString() : WithExtension(FileNameOf(cRptFile), ".pdf"),
            .caption = texts.statusCaption.value_or(tsLangString(Text::PrintingCaption) + cRptFile),
            .message = texts.statusText.value_or(tsLangString(Text::PleaseWait))};
}

bool ReportDocument::ShowPrintDlg()
{
    return ClaimDevice() && EditPaper(CopyPaperInfoFromSection, &PtrDevice::ShowPrintDlg);
}

bool ReportDocument::ShowSetupDlg()
{
    return ClaimDevice() && EditPaper(CopyPaper, &PtrDevice::ShowSetupDlg);
}

bool ReportDocument::EditPaper(void (*copy)(PrinterSettings&, const tsSection&),
                               bool (PtrDevice::*showDialog)())
{
    const GuardedPtr<tsSection> first = aSections.front();
    const std::shared_ptr<PtrDevice> device = oPrinter;
    const auto edit = [&] {
        const auto start = [&] { copy(*device, *first); };
        if (!device->ChangeIfConfirmed(start, [&] { return ((*device).*showDialog)(); }) || !first)
            return false;
        if (!HasPaperOf(*oPrinter, *first))
            UpdateSectionPaperSize(*first);
        return true;
    };
    return Contained(edit).value_or(false);
}

void ReportDocument::UpdateSectionPaperSize(tsSection& section)
{
    const bool all = !InDesigner() ||
                     (SectionCount() > 1 && YesNo(oWindow, Text::PaperChangedCaption, Text::AskPaperForAll));
    for (tsSection* each : aSections) {
        if (all || each == &section) {
            each->TakePaperFrom(*oPrinter);
            each->PageSetUpChanged();
            each->CalcBandPosition();
        }
    }
    if (InDesigner())
        SetRptUpdated(true);
}

} // namespace tessaly
