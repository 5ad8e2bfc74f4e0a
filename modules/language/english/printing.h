/*
 * Supplies the English text for running a report to a printer, a PDF file, an export or the
 * preview: progress, captions and the reasons why a run is refused or ends early. Several messages
 * state what has become of the output, for instance that nothing was written, so they belong with
 * the exact point at which the run stops. Strings that begin in lower case, like the operations or
 * ExportRefused, are made to follow other words.
 */
#pragma once

#include "engine/support/texts/printing.h"
#include "wording.h"

namespace tessaly::english {

inline constexpr Wording printing[] = {
    {Text::PrintFilePattern, "*.pdf"},
    {Text::PrintFileCaption, "Print to File"},
    {Text::PrintFileType, "PDF documents"},
    {Text::PageLabel, "Page "},
    {Text::PageXOfY, "Page XXX of YYY"},
    {Text::PreparingReport, "Preparing the report..."},
    {Text::CountingPages, "Counting the pages..."},
    {Text::PleaseWait, "Please wait..."},
    {Text::PrintingCaption, "Printing "},

    {Text::ReadingPrinterSettings, "reading the printer settings"},
    {Text::PrintingReport, "printing the report"},
    {Text::ExportingReport, "exporting the report"},
    {Text::PreviewingReport, "showing the report in the preview"},

    {Text::PrinterBlockDamaged, "The printer settings in the report file are damaged."},
    {Text::CannotOpenPreview, "The preview cannot be opened in a window of the kind "},
    {Text::RangeBeyondReport,
     "The report ends before the first page that you asked for. Choose a lower page number."},
    {Text::TooManyPages,
     "The report goes on past page 32,000, the most that one run makes, so nothing was printed or written. "
     "Use a filter or a page range to print the report in parts."},
    {Text::PreviewTooManyPages,
     "The report goes on past page 32,000, the last page that the preview shows. Use a filter to see the "
     "pages after it."},
    {Text::ReportIsClosed, "The report has been closed, or could not be read, so it cannot run."},
    {Text::PreviewIsOpen,
     "The report is on view in a preview, so it cannot run again until that is closed. Print or export it "
     "from the preview, or close the preview first."},
    {Text::RunIsGoing, "The report cannot run while a run on its printer is going. Start it again once that "
                       "run has ended."},
    {Text::NoReportOwner, "The printer device has no report to print."},
    {Text::CannotWriteOutput, "The file %1 could not be written: %2"},
    {Text::CannotPrintOn, "The job could not be sent to the printer %1: %2"},

    {Text::ExportErrorCaption, "Cannot Export"},
    {Text::ExportModuleMissing,
     "The export module, libtsexport.so, is not installed. It belongs beside the Tessaly library."},
    {Text::ExportModuleRefused, "The export module is damaged or belongs to another version of Tessaly"},
    {Text::ExportRefused, "the export was broken off. Check that the folder can be written to and has room."},
    {Text::StoredFileRefused, "The report asks for its output to be written to %1, and only the program that "
                              "runs it or you can decide "
                              "that. Name the file, or let it be asked for."},
    {Text::NoOutputFileNamed,
     "No file is named for the output, so nothing was written. Name the file, or let it "
     "be asked for."},
    {Text::UnknownExportType, "The export module has no type \"%1\", so nothing was written."},
    {Text::PdfUnderAnotherName, "%1 gets a PDF document, not what its extension says."},
    {Text::NothingToPreview, "The report has nothing to print, so there is no page to show."},
    {Text::OutputIsInput,
     "Nothing was written to %1: it is the file %2, which the report reads. Name another "
     "file for the output."},
};

} // namespace tessaly::english
