/*
 * Draws a tool button from up to three pictures: `RegisterBitmaps` loads them and fixes the size,
 * and `paintEvent` picks one by the button's state.
 */
#include "ui/controls/bitmap_button.h"

#include "ui/forms/artwork.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace tessaly {

tsBitmapButton::tsBitmapButton(QWidget* parent) : QToolButton(parent) {}

void tsBitmapButton::RegisterBitmaps(const QString& normal, const QString& pressed, const QString& disabled)
{
    // A name without artwork of any size falls back to the normal picture.
    const auto faceOr = [&](const QString& name) {
        return Artwork(ArtworkSize(name).isEmpty() ? normal : name);
    };
    normal_ = Artwork(normal);
    pressed_ = faceOr(pressed);
    disabled_ = faceOr(disabled);
    setFixedSize(ArtworkSize(normal));
    update();
}

bool tsBitmapButton::hitButton(const QPoint& point) const
{
    // Reaches one pixel further right and down: on a button 20 pixels wide, x = 20 still hits.
    return rect().adjusted(0, 0, 1, 1).contains(point);
}

void tsBitmapButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton frame;
    initStyleOption(&frame);
    // Otherwise the style would draw the caption under the picture.
    frame.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, frame);

    if (!isEnabled())
        disabled_.paint(&painter, rect(), Qt::AlignCenter, QIcon::Disabled);
    else if (isDown())
        pressed_.paint(&painter, rect().translated(1, 1));
    else
        normal_.paint(&painter, rect());
}

} // namespace tessaly
