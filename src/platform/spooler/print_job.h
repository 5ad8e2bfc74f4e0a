#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace tessaly {

struct DevMode;
struct RecordedPage;

/// Pages on their way to a printer or a file. They are written to temporary PDF files, and nothing is handed
/// on before `Deliver`: a job that is destroyed sooner leaves no trace. A failure raises an `Error` that
/// gives the cause.
class PrintJob {
public:
    virtual ~PrintJob() = default;

    /// `settings` are those that this page is to be printed with.
    virtual void AddPage(const RecordedPage& page, const DevMode& settings) = 0;
    virtual void Deliver() = 0;
};

struct JobTicket {
    QString title;
    int copiesOfEachPage = 1;
    std::function<QString()> newTempFile; ///< Answers an unused path that only this user can read.
};

/// A job that becomes the PDF file `path`. A file that is there stays until the new one is whole.
std::unique_ptr<PrintJob> NewFileJob(const QString& path, const JobTicket& ticket);

/// A job for a queue of the print server. The server prints a document on one paper from one bin, so it gets
/// one for each run of pages that are alike in these; it gets all of them or none.
std::unique_ptr<PrintJob> NewQueueJob(const QString& queue, JobTicket ticket);

} // namespace tessaly
