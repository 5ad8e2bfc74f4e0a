/*
 * Paints the part of a section that needs updating, in separate passes for the background, the
 * objects and the caption strips. PaintBackground() fills the whole updated area, so it has to run
 * before the other two. Horizontally, 0 is the first pixel inside the left margin. The passes go
 * band by band, and UpdatedPartOf() and FillColumns() cut areas down to what is being updated.
 */
#include "designer/designsurface/section_painter.h"

#include "designer/designsurface/band_control.h"
#include "designer/designsurface/grid.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "platform/graphics/device_context.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace tessaly {

namespace {

constexpr QColor marginColor(245, 245, 245);
constexpr QColor lineColor(128, 128, 128);
constexpr QColor fillerColor(128, 128, 128);

bool PrintsInColumns(BandType type)
{
    // These three kinds are left without column marks; the other bands get them.
    return type != BandType::Background && type != BandType::PageHeader && type != BandType::PageFooter;
}

/// The first of the lines `origin + n * step` that is not before `from`.
int FirstLine(int origin, int step, int from)
{
    // Origin 10, step 8 and from 30 give 10 + 20 / 8 * 8 = 26, which is too early, so the answer
    // is 34. The step must not be zero.
    const int line = origin + (from - origin) / step * step;
    return line < from ? line + step : line;
}

} // namespace

SectionPainter::SectionPainter(QPainter& painter, const tsSection& section, const QRect& view,
                               const QRect& update)
    : painter_(painter), section_(section), view_(view), update_(update)
{
}

void SectionPainter::PaintBackground() const
{
    // The last pixel of the print area carries the margin line. An extent of 600 puts it at 599,
    // with white from 0 to 598 and the left line at -1.
    const int rightMargin = section_.HPrintAreaExtent() - 1;
    painter_.fillRect(update_, marginColor);
    FillColumns(update_, 0, rightMargin, Qt::white);
    for (const auto& band : section_.Bands())
        PaintColumn(*band);
    FillColumns(update_, -1, 0, lineColor);
    FillColumns(update_, rightMargin, rightMargin + 1, lineColor);

    if (section_.oTsReport.lGridOn) {
        for (const auto& band : section_.Bands())
            PaintGrid(*band);
    }

    QRect filler = update_;
    // Starts just below the last band. setTop() can also lift the top above the updated area,
    // hence the intersection when filling.
    filler.setTop(section_.Bands().empty() ? 0 : section_.Bands().back()->nPosition + 1);
    if (filler.isValid())
        painter_.fillRect(filler & update_, fillerColor);
}

void SectionPainter::PaintColumn(const tsBand& band) const
{
    const int boundary = section_.oTsReport.HPixels(section_.nColWidth + section_.nColHGap) + 1;
    const int rightMargin = section_.HPrintAreaExtent() - 1;
    // Nothing is marked when the first column already reaches the right margin, as no space is
    // left beside it.
    if (section_.nColCount <= 0 || !PrintsInColumns(band.nBandType) || boundary >= rightMargin)
        return;
    FillColumns(UpdatedPartOf(band), boundary, rightMargin, marginColor);
    FillColumns(UpdatedPartOf(band), boundary, boundary + 1, lineColor);
}

void SectionPainter::PaintGrid(const tsBand& band) const
{
    const QRect area = UpdatedPartOf(band);
    if (area.isEmpty())
        return;
    const QSize step = GridStep(section_.oTsReport);
    // Lands on a multiple of the step just left of the paper's edge: margin 100 and step 8 give
    // -(12 + 1) * 8 = -104. It serves only to find where the dots end on the right.
    const int firstColumn = -(section_.LogLeftMargin() / step.width() + 1) * step.width();
    const int lastColumn = std::min(firstColumn + section_.LogPaperWidth(), area.right());
    // Rows are counted from the band's own top, and the top row itself stays free. A band at 50
    // with step 8 has its first dots at 58.
    const int firstRow = FirstLine(band.nCanvasTop, step.height(), std::max(area.top(), band.nCanvasTop + 1));

    std::vector<QPoint> dots;
    for (int y = firstRow; y <= area.bottom(); y += step.height()) {
        for (int x = FirstLine(0, step.width(), area.left()); x <= lastColumn; x += step.width())
            dots.emplace_back(x, y);
    }
    painter_.setPen(QPen(Qt::black, 0));
    painter_.drawPoints(dots.data(), static_cast<int>(dots.size()));
}

void SectionPainter::PaintDrawObjects(const tsRectangle* edited) const
{
    const PaintOptions options{.shadow = section_.oTsReport.lProofOn, .guides = true};
    for (const auto& band : section_.Bands()) {
        const QRect area = UpdatedPartOf(*band);
        if (area.isEmpty())
            continue;
        // QRect's right() and bottom() name the last pixel inside, while these edges lie one
        // beyond it.
        const Edges update{area.left(), area.top(), area.right() + 1, area.bottom() + 1};

        painter_.save();
        // Cuts objects off at their band's edge; restore() lifts the clip before the next band.
        painter_.setClipRect(area);
        DeviceContext context(painter_);
        for (const auto& object : band->aObjList) {
            // The edited object is left out of the pass; null paints them all. List order decides
            // stacking, with later objects on top.
            if (object.get() != edited && object->RequiresPainting(update))
                object->Paint(context, options);
        }
        painter_.restore();
    }
}

void SectionPainter::PaintCaptionStrips() const
{
    for (const auto& band : section_.Bands()) {
        // Spans the view's full width and is painted whole as soon as the update touches it.
        const QRect strip(view_.left(), band->nCanvasBottom + 1, view_.width(), captionStripHeight);
        if (strip.intersects(update_))
            tsBandControl(*band).PaintBackground(painter_, strip);
    }
}

QRect SectionPainter::UpdatedPartOf(const tsBand& band) const
{
    // A band outside the update yields a rectangle whose top lies below its bottom. That counts as
    // empty, which callers test for or leave to FillColumns().
    return QRect(QPoint(update_.left(), std::max(band.nCanvasTop, update_.top())),
                 QPoint(update_.right(), std::min(band.nCanvasBottom, update_.bottom())));
}

void SectionPainter::FillColumns(const QRect& area, int left, int right, const QColor& color) const
{
    // `right` is exclusive, so a fill from -1 to 0 is a line one pixel wide.
    const QRect columns(QPoint(std::max(left, area.left()), area.top()),
                        QPoint(std::min(right - 1, area.right()), area.bottom()));
    if (!columns.isEmpty())
        painter_.fillRect(columns, color);
}

} // namespace tessaly
