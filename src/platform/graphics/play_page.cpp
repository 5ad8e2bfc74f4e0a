/*
 * Replays a recorded page on any painter. `PlayPage` maps units to paper and paper to the target,
 * then hands the records in order to a `RecordPainter`, while a `DrawingState` follows along to
 * tell what is selected. `RenderPage` does the same on a white image.
 */
#include "platform/graphics/play_page.h"

#include "platform/graphics/record_painter.h"
#include "platform/graphics/recorded_page.h"

#include <QPainter>

namespace tessaly {
namespace {

void PlayRecords(const std::vector<PageRecord>& records, QPainter& painter, const ImageSubstitute& substitute)
{
    RecordPainter output(painter, RecordPainter::Surface::Paper);
    DrawingState state;
    for (const PageRecord& record : records) {
        std::visit(
            [&]<typename Record>(const Record& step) {
                if constexpr (std::same_as<Record, ImageRecord>)
                    output.Paint(ImageRecord{substitute ? substitute(step.image) : step.image, step.box},
                                 state);
                else if constexpr (InkRecord<Record>)
                    output.Paint(step, state);
                // The state moves on only after the painting, because a line starts at the
                // position that the records before it left.
                state.Apply(step);
            },
            record);
    }
}

} // namespace

void PlayPage(const RecordedPage& page, QPainter& painter, const QRectF& paper,
              const ImageSubstitute& substitute)
{
    const PageGeometry& geometry = page.geometry;
    if (paper.isEmpty() || geometry.paperInches.isEmpty() || geometry.unitsPerInchX <= 0 ||
        geometry.unitsPerInchY <= 0)
        return;
    painter.save();
    painter.setClipRect(paper, Qt::IntersectClip);
    painter.translate(paper.topLeft());
    painter.scale(paper.width() / geometry.paperInches.width(),
                  paper.height() / geometry.paperInches.height());
    // The later a transform is set, the earlier it acts: at 96 units per inch and a margin of 1
    // inch, unit 48 becomes 0.5, then 1.5 inches, then 1800 dots at 1200 per inch.
    painter.translate(geometry.marginInches);
    painter.scale(1.0 / geometry.unitsPerInchX, 1.0 / geometry.unitsPerInchY);
    PlayRecords(page.records, painter, substitute);
    painter.restore();
}

QImage RenderPage(const RecordedPage& page, double dotsPerInch)
{
    const QSizeF paper = page.geometry.paperInches * dotsPerInch;
    QImage image(paper.toSize(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    PlayPage(page, painter, QRectF({}, paper));
    return image;
}

} // namespace tessaly
