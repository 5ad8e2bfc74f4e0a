/*
 * Paints one draw object in a small panel and works out how far an object must shrink to fit a
 * given room. ShowCopyOf stores a clone and asks for a repaint. The paint callback set in the
 * constructor then draws the frame, the backdrop and, once there is one, the clone.
 */
#include "designer/objectdialogs/sample_view.h"

#include "platform/graphics/device_context.h"

#include <QPainter>

#include <algorithm>

namespace tessaly {

namespace {

/// Light whatever the desktop's colours are, and yet not white, so that an object without borders shows.
constexpr QColor backdrop(0xe4, 0xe8, 0xee);

} // namespace

SampleFit FigureAspectRatio(QSize object, QSize room)
{
    object = object.expandedTo({1, 1});
    const QSize excess = object - room;
    if (excess.width() <= 0 && excess.height() <= 0)
        return {object};

    const double across = static_cast<double>(object.width()) / room.width();
    const double down = static_cast<double>(object.height()) / room.height();
    // The larger ratio sets the size, so both sides fit. An object of 400 by 100 in a room of 200
    // by 100 has ratios 2 and 1, and becomes 200 by 50 with zoom 200.
    return {(object / std::max(across, down)).expandedTo({1, 1}),
            qRound(100 * (excess.height() > excess.width() ? down : across))};
}

SampleView::SampleView(QWidget* parent) : PaintedArea(parent)
{
    paint = [this](QPainter& painter, const QRect& area) { DrawExample(painter, area); };
}

void SampleView::ShowCopyOf(const tsRectangle& object)
{
    object_ = object.Clone();
    object_->Selected = false;
    update();
}

BoundingBox SampleView::Centred(QSize size) const
{
    return {QPoint(width() - size.width(), height() - size.height()) / 2, size};
}

void SampleView::DrawExample(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, palette().mid());
    // Clipping one pixel inside the area keeps the first fill visible as a thin frame, which the
    // object cannot paint over.
    painter.setClipRect(area.adjusted(1, 1, -1, -1));
    painter.fillRect(area, backdrop);
    if (object_) {
        DeviceContext context(painter);
        object_->Paint(context, options);
    }
}

} // namespace tessaly
