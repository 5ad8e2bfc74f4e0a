/*
 * Draws a vertical scale beside the bands of a section, with a button strip under each band that
 * is dragged to change its height. Mouse rows are converted to canvas rows by adding the scroll
 * offset, and hit tests, painting and dragging then all work in canvas rows. A press on a strip
 * sets dragged_ and nDragPos, moves change only nDragPos and the frame drawn there, and the
 * release works out the new height and tells the section editor. Clicks with other buttons open a
 * menu for the place that was hit.
 */
#include "designer/designsurface/band_bar.h"

#include "designer/context/designer_context.h"
#include "designer/context/section_editor.h"
#include "engine/model/band.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

/// A band on a sheet of labels is either one label high or not there at all.
int HeightAfterDrag(const tsBand& band, int rows)
{
    const tsSection& section = band.oOwner;
    const bool isPageBand = band.nBandType == BandType::PageHeader || band.nBandType == BandType::PageFooter;
    // Here the height follows the drag: 80 rows dragged by -30 become 50. It cannot turn negative,
    // because mouseMoveEvent() stops at the position where the height is zero.
    if (!section.FixedLabelSection() || isPageBand)
        return band.nCanvasHeight + rows;
    // A label band switches only when the drag exceeds the strip height. If that were 18, pulling
    // a hidden band down by 19 gives it the full label height and by 18 nothing; pushing a shown
    // one up by 19 hides it and by 18 does not.
    if (band.nCanvasHeight == 0)
        return rows > captionStripHeight ? section.TotalLabelHeight() : 0;
    return rows < -captionStripHeight ? 0 : band.nCanvasHeight;
}

} // namespace

tsBandBar::tsBandBar(DesignerContext& window, QWidget* parent) : DesignerBar(window, parent)
{
    setFixedWidth(thickness);
    // Moves must also arrive with no button down, to set the cursor and to notice a lost drag.
    setMouseTracking(true);

    // Two digits must fit beside the ticks.
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
}

std::span<const std::unique_ptr<tsBand>> tsBandBar::Bands() const
{
    const tsSection* section = Report().Section();
    return section ? section->Bands() : std::span<const std::unique_ptr<tsBand>>();
}

int tsBandBar::ScrolledRows() const
{
    const tsSection* section = Report().Section();
    return section ? section->nPixels2Top : 0;
}

int tsBandBar::CanvasRow(const QMouseEvent& event) const
{
    return event.position().toPoint().y() + ScrolledRows();
}

tsBand* tsBandBar::BandAt(int row) const
{
    // Relies on the bands standing in order of nPosition, the last row of the strip under a band.
    // With positions 100 and 180, row 100 belongs to the first, row 101 to the second and row 181
    // to none.
    for (const auto& band : Bands()) {
        if (row <= band->nPosition)
            return band.get();
    }
    return nullptr;
}

tsBand* tsBandBar::BandWithButtonAt(int row) const
{
    tsBand* band = BandAt(row);
    return band && row > band->nCanvasBottom ? band : nullptr;
}

void tsBandBar::VertScroll(int pixels)
{
    // Shifts what is already drawn. The part laid open is painted from nPixels2Top, which must
    // hold the new value by then.
    scroll(0, -pixels, rect());
}

void tsBandBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), faceColor);
    painter.setPen(Qt::black);

    // From here on the painter takes canvas rows, so whatever must stay put in the widget, like
    // the side lines, starts at ScrolledRows().
    painter.translate(0, -ScrolledRows());
    for (const auto& band : Bands()) {
        PaintScale(painter, *band);
        PaintButton(painter, *band);
    }
    painter.fillRect(0, ScrolledRows(), 1, height(), Qt::black);
    painter.fillRect(width() - 1, ScrolledRows(), 1, height(), Qt::black);

    if (dragged_) {
        // drawRect() covers one row more than the given height, so the frame is captionStripHeight
        // rows high and ends on nDragPos.
        const QRect frame(0, nDragPos - captionStripHeight + 1, width() - 1, captionStripHeight - 1);
        painter.setPen(Qt::white);
        painter.drawRect(frame);
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.drawRect(frame);
    }
}

void tsBandBar::PaintScale(QPainter& painter, const tsBand& band) const
{
    // A number stands above its tick, so a tick up to one text height below the visible part can
    // still show its number. Scrolled by 200, with a height of 600 and text 12 high, the scale
    // ends at 812 or where the band does.
    const int end = std::min(band.nPosition, ScrolledRows() + height() + fontMetrics().height());
    for (const auto& [offset, length, wholeUnits] :
         ScaleTicks(Report().VPixelsPerUnit(), end - band.nCanvasTop)) {
        const int y = band.nCanvasTop + offset;
        painter.fillRect(width() - length, y, length, 1, Qt::black);
        painter.fillRect(width() - length, y + 1, length, 1, Qt::white);
        // The button would cover only the lower part of a number.
        if (wholeUnits > 0 && offset <= band.nCanvasHeight)
            painter.drawText(4, y - fontMetrics().descent(), QString::number(wholeUnits));
    }
}

void tsBandBar::PaintButton(QPainter& painter, const tsBand& band) const
{
    const QRect button(0, band.nCanvasBottom + 1, width(), captionStripHeight);
    // Each fill leaves an edge of the one before it: a black frame, then shade at the right and
    // bottom, then white at the left and top.
    painter.fillRect(button, Qt::black);
    painter.fillRect(button.adjusted(1, 1, -1, -1), shadeColor);
    painter.fillRect(button.adjusted(1, 1, -2, -2), Qt::white);
    painter.fillRect(button.adjusted(2, 2, -2, -2), faceColor);
}

void tsBandBar::mousePressEvent(QMouseEvent* event)
{
    // Another button while the band is dragged; or else the button came up where the bar did not see it,
    // as over a question that opened meanwhile, and the drag is given up.
    if (dragged_ && event->button() != Qt::LeftButton && (event->buttons() & Qt::LeftButton))
        return;
    DropLostDrag();
    if (event->button() != Qt::LeftButton) {
        DisplayMenu(CanvasRow(*event));
        return;
    }
    tsBand* band = BandWithButtonAt(CanvasRow(*event));
    if (!band || !band->oOwner.CanSizeBand(*band))
        return;
    Window().CurrentEditor()->EndTextEdit();
    dragged_ = band;
    // Starting at nPosition makes a click without movement a drag of zero rows.
    nDragPos = band->nPosition;
    update();
}

void tsBandBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        DropLostDrag();
    const int row = CanvasRow(*event);
    if (!dragged_) {
        setCursor(BandWithButtonAt(row) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    // Two lower limits hold for the drag: the band's height stops at zero, and in a scrolled view
    // the frame stays below the top edge. With nPosition 120 and a height of 80, the first limit
    // is 40.
    const int withoutHeight = dragged_->nPosition - dragged_->nCanvasHeight;
    const int stillInSight = ScrolledRows() > 0 ? ScrolledRows() + captionStripHeight : 0;
    nDragPos = std::max({row + captionStripHeight / 2, withoutHeight, stillInSight});
    update();
}

void tsBandBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    update();
    // The drag is over before BandSize() runs, so whatever that sets off finds none in progress.
    if (tsBand* band = std::exchange(dragged_, nullptr)) {
        // A band already above its limit is not cut by a mere click: with a limit of 100 and a
        // height of 120 it stays at 120.
        const int tallest = std::max(band->oOwner.TallestBand(*band), band->nCanvasHeight);
        band->nCanvasHeight = std::min(HeightAfterDrag(*band, nDragPos - band->nPosition), tallest);
        Window().CurrentEditor()->BandSize();
    }
}

void tsBandBar::DropLostDrag()
{
    if (std::exchange(dragged_, nullptr))
        update();
}

void tsBandBar::DisplayMenu(int row)
{
    tsBand* band = BandAt(row);
    if (!band) {
        tsPopUpMenu(this, UnitItems()).Show();
        return;
    }
    std::vector<PopUpItem> leadingItems;
    // On the scale the unit items come first, with an empty item after them; on the button the
    // menu has only the band's own items.
    if (!BandWithButtonAt(row)) {
        leadingItems = UnitItems();
        leadingItems.emplace_back();
    }
    Window().CurrentEditor()->DisplayBandMenu(*band, std::move(leadingItems));
}

} // namespace tessaly
