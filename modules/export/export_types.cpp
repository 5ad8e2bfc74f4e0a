/*
 * Keeps the table of file kinds that reports can be exported to, where each row carries a function
 * that opens a document of its class, PDF through a print job that writes to a file and HTML
 * through `HtmlDocument`.
 */
#include "export_types.h"

#include "engine/support/temp_files.h"
#include "engine/support/texts/exporting.h"
#include "html_document.h"
#include "platform/spooler/dev_mode.h"
#include "platform/spooler/print_job.h"

namespace tessaly {
namespace {

/// The same file as printing to one makes.
class PdfDocument : public ExportDocument {
public:
    PdfDocument(const QString& path, const QString& title)
        : job_(NewFileJob(path, {.title = title, .newTempFile = [] { return TempFile("PDF"); }}))
    {
    }

    void AddPage(const RecordedPage& page) override { job_->AddPage(page, settings_); }
    void Finish() override { job_->Deliver(); }

private:
    const std::unique_ptr<PrintJob> job_;
    const DevMode settings_{};
};

// Gives a document class a plain function that fits the `open` pointer; the class needs a
// constructor from path and title.
template <class Document>
std::unique_ptr<ExportDocument> Open(const QString& path, const QString& title)
{
    return std::make_unique<Document>(path, title);
}

constexpr tsExportType types[] = {
    {"PDF", Text::PdfExportTitle, Text::PdfExportDescription, "*.pdf", Open<PdfDocument>},
    {"HTML", Text::HtmlExportTitle, Text::HtmlExportDescription, "*.html;*.htm", Open<HtmlDocument>},
};

} // namespace

std::span<const tsExportType> ExportTypes()
{
    return types;
}

} // namespace tessaly
