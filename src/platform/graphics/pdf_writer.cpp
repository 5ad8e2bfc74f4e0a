/*
 * Streams recorded pages into one PDF through a `QPainter` that stays active from the first page
 * until `Finish`. Each `AddPage` sets the paper, starts a page and replays the records in dots,
 * passing every picture through `RecentImages` on the way. A failed write does not surface where
 * it happens: `WatchedFile` notes it, and the steps of `PdfWriter` raise it after Qt has returned.
 */
#include "platform/graphics/pdf_writer.h"

#include "platform/graphics/play_page.h"
#include "platform/graphics/recorded_page.h"
#include "platform/os/safe_file.h"
#include "platform/runtime/error.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <deque>

namespace tessaly {
namespace {

constexpr int DotsPerInch = 1200;

/// Qt's PDF engine ignores failed writes, and a plain file forgets one as soon as the next succeeds.
class WatchedFile : public QFile {
public:
    using QFile::QFile;

    void NoteFailure()
    {
        // The first failure stays, so the error raised later tells the cause and not a
        // consequence.
        if (!failure_)
            failure_ = FailureText(*this);
    }

    void RaiseIfFailed() const
    {
        if (!failure_)
            return;
        Error error(fileName() + ": " + *failure_);
        error.FileName = fileName();
        throw error;
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 written = QFile::writeData(data, length);
        // A short write, say 100 of 4096 bytes, counts as a failure just as -1 does.
        if (written != length)
            NoteFailure();
        return written;
    }

private:
    std::optional<QString> failure_;
};

/// Qt stores a picture once only while it gets the very same image. This finds that image again for a
/// picture that was loaded anew, among the recent ones, so that memory stays bounded.
class RecentImages {
public:
    QImage Canonical(const QImage& image)
    {
        // `QImage` compares by content, so a second load of the same picture matches here.
        const auto known = std::ranges::find(images_, image);
        if (known == images_.end()) {
            images_.push_front(image);
            bytes_ += image.sizeInBytes();
        } else {
            // The match moves to the front and the others keep their order, which leaves the least
            // recently used image at the back.
            std::rotate(images_.begin(), known, known + 1);
        }
        // One image stays even when it alone exceeds `MaxBytes`, because the front is returned
        // below.
        while (images_.size() > MaxCount || (bytes_ > MaxBytes && images_.size() > 1)) {
            bytes_ -= images_.back().sizeInBytes();
            images_.pop_back();
        }
        return images_.front();
    }

private:
    static constexpr std::size_t MaxCount = 256;
    static constexpr qsizetype MaxBytes = 32 << 20;

    std::deque<QImage> images_;
    qsizetype bytes_ = 0;
};

QPageLayout LayoutOf(QSizeF paperInches)
{
    const bool landscape = paperInches.width() > paperInches.height();
    // Qt wants the size upright and the orientation apart: 11 by 8.5 inches becomes 8.5 by 11 in
    // landscape. The exact match keeps odd sizes from snapping to a standard one.
    const QPageSize size(landscape ? paperInches.transposed() : paperInches, QPageSize::Inch, {},
                         QPageSize::ExactMatch);
    QPageLayout layout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {});
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

} // namespace

struct PdfWriter::Output {
    explicit Output(const QString& path) : file(path) {}

    void StartPage(QSizeF paperInches)
    {
        // The layout must be set before the page starts. An empty size keeps the layout in force.
        if (paperInches != paper && !paperInches.isEmpty())
            writer.setPageLayout(LayoutOf(paperInches));
        paper = paperInches;
        if (!(painter.isActive() ? writer.newPage() : painter.begin(&writer)))
            file.NoteFailure();
        file.RaiseIfFailed();
    }

    // Members die in reverse order, so the painter goes before the writer it paints on, and the
    // writer before its file.
    WatchedFile file;
    QPdfWriter writer{&file};
    QPainter painter;
    QSizeF paper;
    RecentImages images;
};

PdfWriter::PdfWriter(const QString& path, const QString& title) : output_(std::make_unique<Output>(path))
{
    if (!output_->file.open(QIODevice::WriteOnly))
        output_->file.NoteFailure();
    output_->file.RaiseIfFailed();
    output_->writer.setResolution(DotsPerInch);
    output_->writer.setCreator("Tessaly");
    output_->writer.setTitle(title);
}

PdfWriter::~PdfWriter() = default;

void PdfWriter::AddPage(const RecordedPage& page)
{
    output_->StartPage(page.geometry.paperInches);
    PlayPage(page, output_->painter, QRectF({}, page.geometry.paperInches * DotsPerInch),
             [this](const QImage& image) { return output_->images.Canonical(image); });
    ++pageCount_;
    output_->file.RaiseIfFailed();
}

void PdfWriter::Finish()
{
    if (pageCount_ == 0)
        AddPage({});
    // Ending the painter still writes the rest of the PDF, so it comes before the flush. A failure
    // is noted before `close`, which can reset the file's error.
    if (!output_->painter.end() || !output_->file.flush())
        output_->file.NoteFailure();
    output_->file.close();
    if (output_->file.error() != QFile::NoError)
        output_->file.NoteFailure();
    output_->file.RaiseIfFailed();
}

} // namespace tessaly
