/*
 * Builds the text of a band's caption strip and paints it on a raised face.
 */
#include "designer/designsurface/band_control.h"

#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/screen.h"
#include "platform/graphics/color.h"
#include "platform/runtime/number.h"

#include <QPainter>
#include <QTextOption>

namespace tessaly {

namespace {

constexpr int textIndent = 4;
constexpr int charactersPerTab = 8;

/// A raised face. The left side has no black edge, because the band bar's lies there.
void PaintFace(QPainter& painter, const QRect& strip)
{
    // Each fill covers part of the one before. What stays visible is a black line at the top,
    // right and bottom, grey inside the right and bottom, white inside the top and left, and the
    // light grey face.
    painter.fillRect(strip, Qt::black);
    painter.fillRect(strip.adjusted(0, 1, -1, -1), Colors::Grey.ToQColor());
    painter.fillRect(strip.adjusted(0, 1, -2, -2), Qt::white);
    painter.fillRect(strip.adjusted(1, 2, -2, -2), Colors::LightGrey.ToQColor());
}

} // namespace

QString tsBandControl::Caption() const
{
    // The cast keeps the fraction: 108 pixels at 72 per unit show as 1.50.
    const double height = static_cast<double>(oBand.nCanvasHeight) / oBand.oOwner.oTsReport.VPixelsPerUnit();
    return Str(Number{.value = height, .width = 5, .decimals = 2}).trimmed() + "\t-  " + oBand.cCaption;
}

void tsBandControl::PaintBackground(QPainter& painter, const QRect& strip) const
{
    PaintFace(painter, strip);

    painter.setFont(GetTSFont());
    painter.setPen(Qt::black);
    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setWrapMode(QTextOption::NoWrap);
    // A fixed tab stop lines up the captions of different bands.
    layout.setTabStopDistance(charactersPerTab * painter.fontMetrics().averageCharWidth());
    painter.drawText(strip.adjusted(textIndent, 0, -textIndent, 0), Caption(), layout);
}

} // namespace tessaly
