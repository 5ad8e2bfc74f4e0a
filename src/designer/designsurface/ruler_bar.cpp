#include "designer/designsurface/ruler_bar.h"

#include "engine/model/report_document.h"
#include "engine/model/section.h"

#include <QMouseEvent>
#include <QPainter>

namespace tessaly {

tsRulerBar::tsRulerBar(DesignerContext& window, QWidget* parent) : DesignerBar(window, parent)
{
    setFixedHeight(thickness);
}

void tsRulerBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), faceColor);
    painter.setPen(Qt::black);

    const tsSection* section = Report().Section();
    const int zero = thickness - 1 - (section ? section->nPixels2Left : 0);
    const int bottom = height() - 1;
    const int baseline = (bottom - fontMetrics().height()) / 2 + fontMetrics().ascent();
    for (const auto& [offset, length, wholeUnits] : ScaleTicks(Report().HPixelsPerUnit(), width() - zero)) {
        const int x = zero + offset;
        painter.fillRect(x, bottom - length, 1, length, Qt::black);
        painter.fillRect(x + 1, bottom - length, 1, length, Qt::white);
        if (wholeUnits >= 0)
            painter.drawText(x + 3, baseline, QString::number(wholeUnits));
    }
    painter.drawRect(0, 0, width() - 1, bottom);
}

void tsRulerBar::HorzScroll(int pixels)
{
    // The frame stays where it is. Only where a pixel of the widget is one of the screen does it lie exactly
    // outside what is moved; at any other screen scale the strip, which is small, is painted anew.
    if (devicePixelRatioF() == 1.0)
        scroll(-pixels, 0, rect().adjusted(1, 1, -1, -1));
    else
        update();
}

void tsRulerBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        tsPopUpMenu(this, UnitItems()).Show();
}

} // namespace tessaly
