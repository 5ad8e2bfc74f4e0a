/*
 * Prints into a file: pages are collected in a spool PDF, which is copied to the target on
 * delivery. Pages must be added before `Deliver`, which finishes the PDF and commits the target
 * last, so an error on the way leaves the target uncommitted.
 */
#include "platform/spooler/print_job.h"

#include "platform/os/safe_file.h"
#include "platform/runtime/error.h"
#include "platform/spooler/spool_file.h"

#include <QFile>

namespace tessaly {
namespace {

constexpr qint64 copyChunk = 256 * 1024;

class FileJob : public PrintJob {
public:
    FileJob(const QString& path, const JobTicket& ticket)
        : target_(path, SafeFile::NameMatch::Exact), spool_(ticket), copies_(ticket.copiesOfEachPage)
    {
        // A path that cannot be written should not cost the user a whole run.
        if (!target_.Open())
            throw Error(target_.ErrorText());
    }

    void AddPage(const RecordedPage& page, const DevMode&) override
    {
        // Copies of a page follow each other directly: two copies of pages 1 and 2 give 1, 1, 2,
        // 2.
        for (int copy = 0; copy < copies_; ++copy)
            spool_.pdf.AddPage(page);
    }

    void Deliver() override
    {
        // The PDF must be complete before it is read back.
        spool_.pdf.Finish();
        QFile source(spool_.path);
        if (!source.open(QIODevice::ReadOnly))
            throw Error(source.errorString());
        while (!source.atEnd()) {
            const QByteArray chunk = source.read(copyChunk);
            // Before the end of the file an empty chunk means a failed read; without this check
            // the loop might never end.
            if (chunk.isEmpty())
                throw Error(source.errorString());
            if (target_.Device().write(chunk) != chunk.size())
                throw Error(target_.ErrorText());
        }
        if (!target_.Commit())
            throw Error(target_.ErrorText());
    }

private:
    SafeFile target_;
    SpoolFile spool_;
    int copies_;
};

} // namespace

std::unique_ptr<PrintJob> NewFileJob(const QString& path, const JobTicket& ticket)
{
    return std::make_unique<FileJob>(path, ticket);
}

} // namespace tessaly
