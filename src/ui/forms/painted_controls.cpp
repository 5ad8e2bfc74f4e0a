/*
 * Paints a captioned frame, and an area whose content comes from a function. CaptionRect decides
 * both where the caption stands and where the frame is interrupted.
 */
#include "ui/forms/painted_controls.h"

#include "engine/support/errors.h"

#include <QPainter>

namespace tessaly {

QRect GroupFrame::CaptionRect() const
{
    if (title().isEmpty())
        return {};
    const int gap = fontMetrics().horizontalAdvance(u' ');
    const QSize size = fontMetrics().size(Qt::TextShowMnemonic, title());
    // One blank is left on either side of the words: with a blank of 4 and a text of 50, a box has
    // its caption at 8, 58 wide.
    return {shape_ == Shape::Box ? 2 * gap : 0, 0, size.width() + 2 * gap, size.height()};
}

void GroupFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawText(CaptionRect(), Qt::AlignCenter | Qt::TextShowMnemonic, title());

    // The top line runs through the middle of the caption, and the -1 keeps the right and bottom
    // lines inside the widget.
    const QRect frame = rect().adjusted(0, qMin(fontMetrics().height(), height()) / 2, -1, -1);
    painter.setClipRegion(QRegion(rect()) - CaptionRect());
    painter.setPen(palette().color(QPalette::Mid));
    if (shape_ == Shape::Box)
        painter.drawRect(frame);
    else
        painter.drawLine(frame.topLeft(), frame.topRight());
}

void PaintedArea::paintEvent(QPaintEvent*)
{
    if (!paint)
        return;
    Protected(
        [this] {
            QPainter painter(this);
            paint(painter, rect());
        },
        [this](const Error& error) {
            QPainter(this).drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, error.Message());
        });
}

} // namespace tessaly
