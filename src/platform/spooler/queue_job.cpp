/*
 * Prints by way of a CUPS queue. `AddPage` collects the pages in temporary PDF files and starts a
 * new `Document` whenever the `Medium` differs from that of the page before. `Deliver` completes
 * the last file and sends them in order, one print request each. If one is refused, it cancels the
 * jobs accepted so far and throws. The files live in `documents_` and disappear with the job.
 */
#include "platform/spooler/print_job.h"

#include "platform/graphics/recorded_page.h"
#include "platform/runtime/error.h"
#include "platform/spooler/dev_mode.h"
#include "platform/spooler/print_server.h"
#include "platform/spooler/printers.h"
#include "platform/spooler/spool_file.h"

#include <QSize>

#include <chrono>
#include <list>
#include <vector>

namespace tessaly {
namespace {

using namespace std::chrono_literals;

constexpr auto patience = 5s;
constexpr double hundredthsPerInch = 2540;
constexpr int longestName = 255;

/// What the server applies to a document as a whole.
struct Medium {
    QSize paper; ///< As it lies in the bin, in hundredths of a millimetre.
    int bin;
    int duplex;
    int color;

    // Decides where a new document starts: any setting added to this struct also splits the pages
    // by it.
    bool operator==(const Medium&) const = default;
};

struct Document {
    Document(const JobTicket& ticket, const Medium& medium) : file(ticket), medium(medium) {}

    SpoolFile file;
    Medium medium;
};

// Gives the paper as it lies in the bin, not as the page is read. A width of 8.268 inches makes
// 21001 hundredths of a millimetre; the lookup then replaces it with the 21000 of A4.
Medium MediumOf(const RecordedPage& page, const DevMode& settings)
{
    QSize paper = (page.geometry.paperInches * hundredthsPerInch).toSize();
    // A landscape page of 11 by 8.5 inches is turned back to 8.5 by 11. User-defined sizes are
    // taken as they are.
    if (settings.dmOrientation == OrientationLandscape && settings.dmPaperSize != PaperUserDefined)
        paper.transpose();
    // Our sizes are rounded in inches; the printer wants the standard's own figures.
    if (const pwg_media_t* standard = pwgMediaForSize(paper.width(), paper.height()))
        paper = {standard->width, standard->length};
    return {paper, settings.dmDefaultSource, settings.dmDuplex, settings.dmColor};
}

void AddKeyword(ipp_t* message, const char* attribute, const char* keyword)
{
    ippAddString(message, IPP_TAG_JOB, IPP_TAG_KEYWORD, attribute, nullptr, keyword);
}

// Any value other than the two duplex ones prints on one side.
const char* Sides(int duplex)
{
    switch (duplex) {
    case DuplexLongEdge: return CUPS_SIDES_TWO_SIDED_PORTRAIT;
    case DuplexShortEdge: return CUPS_SIDES_TWO_SIDED_LANDSCAPE;
    default: return CUPS_SIDES_ONE_SIDED;
    }
}

/// The title as the protocol takes a name: short, and without control characters.
QByteArray JobName(const QString& title)
{
    QString name = title;
    name.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    // The limit counts bytes of UTF-8, not characters: 200 letters of two bytes each are cut to
    // 127, which take 254.
    while (name.toUtf8().size() > longestName)
        name.chop(1);
    return name.toUtf8();
}

class QueueJob : public PrintJob {
public:
    QueueJob(const QString& queue, JobTicket ticket)
        : queue_(queue), ticket_(std::move(ticket)), printer_(CapabilitiesOf(queue))
    {
    }

    void AddPage(const RecordedPage& page, const DevMode& settings) override
    {
        const Medium medium = MediumOf(page, settings);
        // Compares with the last document only, which keeps the pages in order: A4, A4, Letter, A4
        // become three documents, not two.
        if (documents_.empty() || documents_.back().medium != medium) {
            // The earlier file has to be completed here, because `FinishDocument` reaches only the
            // last one in the list.
            FinishDocument();
            documents_.emplace_back(ticket_, medium);
        }
        documents_.back().file.pdf.AddPage(page);
    }

    void Deliver() override
    {
        // The last document is still open, and its PDF must be complete before the server reads
        // it. A job without pages sends nothing.
        FinishDocument();
        PrintServer server(patience);
        std::vector<int> accepted;
        for (const Document& document : documents_) {
            const IppMessage answer = server.Send(PrintRequest(document.medium), document.file.path);
            if (!answer) {
                // Taken before `Withdraw`, whose own requests may overwrite the server's last
                // error.
                const Error error(server.LastError());
                Withdraw(server, accepted);
                throw error;
            }
            // Remembered so that a later failure can cancel this job.
            accepted.push_back(ippGetInteger(ippFindAttribute(answer.get(), "job-id", IPP_TAG_INTEGER), 0));
        }
    }

private:
    void FinishDocument()
    {
        if (!documents_.empty())
            documents_.back().file.pdf.Finish();
    }

    IppMessage PrintRequest(const Medium& medium) const
    {
        IppMessage request = PrintServer::NewRequest(IPP_OP_PRINT_JOB, queue_);
        ipp_t* job = request.get();
        ippAddString(job, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                     JobName(ticket_.title).constData());
        ippAddString(job, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
        ippAddInteger(job, IPP_TAG_JOB, IPP_TAG_INTEGER, CUPS_COPIES, ticket_.copiesOfEachPage);
        // Together with the copies, this repeats every page before the next one: two copies of two
        // pages come out as 1, 1, 2, 2.
        AddKeyword(job, "multiple-document-handling", "separate-documents-uncollated-copies");
        AddKeyword(job, CUPS_SIDES, Sides(medium.duplex));
        AddKeyword(job, CUPS_PRINT_COLOR_MODE,
                   medium.color == ColorMonochrome ? CUPS_PRINT_COLOR_MODE_MONOCHROME
                                                   : CUPS_PRINT_COLOR_MODE_COLOR);
        // The request keeps its own reference to the collection, so the temporary may go at the
        // end of this statement.
        ippAddCollection(job, IPP_TAG_JOB, "media-col", MediaCollection(medium).get());
        return request;
    }

    IppMessage MediaCollection(const Medium& medium) const
    {
        const IppMessage size(ippNew(), ippDelete);
        ippAddInteger(size.get(), IPP_TAG_JOB, IPP_TAG_INTEGER, "x-dimension", medium.paper.width());
        ippAddInteger(size.get(), IPP_TAG_JOB, IPP_TAG_INTEGER, "y-dimension", medium.paper.height());

        IppMessage media(ippNew(), ippDelete);
        ippAddCollection(media.get(), IPP_TAG_JOB, "media-size", size.get());
        // An unknown printer or bin, or a bin without a keyword, leaves out the source, and the
        // printer chooses.
        const BinRow* bin = printer_ ? printer_->FindBin(medium.bin) : nullptr;
        if (bin && !bin->keyword.isEmpty())
            AddKeyword(media.get(), CUPS_MEDIA_SOURCE, bin->keyword.constData());
        return media;
    }

    // The answers are ignored, since `Deliver` throws the first error in any case.
    void Withdraw(PrintServer& server, const std::vector<int>& jobs) const
    {
        for (const int job : jobs) {
            IppMessage request = PrintServer::NewRequest(IPP_OP_CANCEL_JOB, queue_);
            ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
            server.Send(std::move(request));
        }
    }

    QString queue_;
    JobTicket ticket_;
    std::shared_ptr<const PrinterCapabilities> printer_;
    // A list, because a `SpoolFile` captures its own address for the removal and so must never
    // move.
    std::list<Document> documents_;
};

} // namespace

std::unique_ptr<PrintJob> NewQueueJob(const QString& queue, JobTicket ticket)
{
    return std::make_unique<QueueJob>(queue, std::move(ticket));
}

} // namespace tessaly
