/*
 * Prints a report either through a printer queue or into a PDF file; the constructor settles
 * which, along with copies and collation, from the device as it is at that moment. Prepare fixes
 * the output name or turns the run down. Collect produces the pages, StartDoc makes the job,
 * EndPage feeds it and EndDoc delivers it. job_ is the sole owner of the unfinished job, so
 * letting go of it without delivery is how a run is abandoned.
 */
#include "engine/printing/print_run.h"

#include "engine/printing/ptr_device.h"
#include "engine/support/file_folders.h"
#include "engine/support/language.h"
#include "engine/support/progress_box.h"
#include "engine/support/prompts.h"
#include "engine/support/temp_files.h"
#include "engine/support/texts/printing.h"
#include "platform/runtime/error.h"
#include "platform/spooler/print_job.h"

#include <QFileInfo>

#include <algorithm>

namespace tessaly {

PrintRun::PrintRun(PtrDevice& device, RunState& state, const PrintOptions& options)
    : DocumentRun(RunKind::Print, device, state, options),
      toFile_(device.Print2File() || IsBuiltInPrinter(device.PrinterName())),
      copies_(std::max(device.Copies(), 1)),
      collate_(device.CollateCopies()),
      printFile_(options.printFile.trimmed().isEmpty() ? "PRINT.PRN" : options.printFile)
{
}

// Defined here because the header only declares PrintJob, and unique_ptr needs the complete type
// to destroy it.
PrintRun::~PrintRun() = default;

void PrintRun::StartPrint()
{
    Run(*CurrentPrompts().OpenProgressBox(device_.WindowOwner(), options_.caption, options_.message));
}

bool PrintRun::Prepare()
{
    if (toFile_ && device_.PromptForFile) {
        // The proposed name counts only when the caller gave no print file; otherwise the caller's
        // name, or the default from the constructor, is offered.
        const bool unnamed = options_.printFile.trimmed().isEmpty() && !options_.proposedFile.isEmpty();
        const QString proposal = unnamed ? options_.proposedFile : printFile_;
        printFile_ = CurrentPrompts().GetPrintFileName(
            device_.WindowOwner(), ProposedPath(FileKind::PrintFile, proposal, device_.HomeFolder));
        asked_ = true;
    } else if (toFile_ && options_.printFileOffered) {
        device_.RefuseStoredFile(printFile_);
        refused_ = true;
        return false;
    }
    // An empty answer to the prompt ends the run here. A queue job passes, since printFile_ then
    // still holds its non-empty starting value, and the overwrite test is skipped for it.
    return !printFile_.isEmpty() && !(toFile_ && RefusesOutputOver(printFile_));
}

bool PrintRun::Collect()
{
    // Collated copies are made by collecting the whole range again; StartDoc must then ask for a
    // single copy. Three copies give three passes and a ticket for 1 when collated, or one pass
    // and a ticket for 3 when not.
    const int passes = collate_ ? copies_ : 1;
    for (int pass = 0; pass < passes; ++pass) {
        if (!CollectPages(Pages::InRange))
            return false;
    }
    return true;
}

void PrintRun::StartDoc()
{
    const JobTicket ticket{options_.title, collate_ ? 1 : copies_, [] { return TempFile("pdf"); }};
    job_ = toFile_ ? NewFileJob(printFile_, ticket) : NewQueueJob(device_.PrinterName(), ticket);
}

void PrintRun::EndPage()
{
    // The settings are read for each page, so a section's change of paper travels with its own
    // pages.
    job_->AddPage(state_.page, device_.DialogBlock().devMode);
}

void PrintRun::EndDoc()
{
    // If Deliver throws, the reset is skipped and the job stays in job_ until AbortDoc or the
    // destructor drops it.
    job_->Deliver();
    job_.reset();
}

void PrintRun::Delivered()
{
    // A name that says another type misleads whoever opens the file by it. The user who typed it is told;
    // a host that named the file knows what it asked for.
    const QString extension = QFileInfo(printFile_).suffix();
    if (asked_ && !extension.isEmpty() && extension.compare("pdf", Qt::CaseInsensitive) != 0 &&
        CurrentPrompts().UserTypedPrintFile(printFile_))
        Note(tsLangString(Text::PdfUnderAnotherName).arg(printFile_));
}

void PrintRun::AbortDoc()
{
    job_.reset();
}

QString PrintRun::Explain(const Error& cause) const
{
    // A more specific explanation from OverwrittenInput wins over the general one. Passing both
    // texts to a single arg call keeps a "%1" inside the file name from being taken for a
    // placeholder.
    if (toFile_)
        return OverwrittenInput(printFile_)
            .value_or(tsLangString(Text::CannotWriteOutput).arg(printFile_, cause.Message()));
    return tsLangString(Text::CannotPrintOn).arg(device_.PrinterName(), cause.Message());
}

} // namespace tessaly
