#include "ui/preview/page_layout.h"

#include <algorithm>

namespace tessaly {
namespace {

/// The axis for a paper that is `hidden` units longer than the box. The bar's steps are counted in
/// `overhang`.
ScrollAxis Scrolled(int offset, int hidden, int overhang, int step)
{
    ScrollAxis axis{.shown = true, .limit = std::max(hidden, 0), .step = std::max(step, 1)};
    // However little is hidden, it takes two positions to reach both ends.
    if (axis.limit > 0)
        axis.lastPosition = std::max(overhang / axis.step, 2);
    axis.SetOffset(offset);
    axis.MoveBarTo(axis.position);
    return axis;
}

} // namespace

void ScrollAxis::MoveBarTo(int newPosition)
{
    const int moved = std::clamp(offset + (newPosition - position) * step, 0, limit);
    position = newPosition;
    offset = position == 1 ? 0 : position == lastPosition ? limit : moved;
}

void ScrollAxis::SetOffset(int newOffset)
{
    offset = std::clamp(newOffset, 0, limit);
    position = std::min(offset / step + 1, lastPosition);
}

void PageLayout::CalcFormSize(const Measures& measures)
{
    measures_ = measures;
    measures_.paper = measures.paper.expandedTo({1, 1});
    SetZoom(zoom_);
}

void PageLayout::SetZoom(ZoomStep zoom)
{
    zoom_ = Fits() ? ZoomStep::WholePage : std::clamp(zoom, ZoomStep::WholePage, ZoomStep::FullSize);
    if (zoom_ == ZoomStep::WholePage)
        LayOutWholePage();
    else
        LayOutScrolled();
}

void PageLayout::ZoomAbout(QPoint point, ZoomStep zoom)
{
    const QPointF onPaper = (point - Paper().topLeft()) / scale_;
    SetZoom(zoom);
    const QPoint offset = (onPaper - QPointF(point - box_.topLeft()) / scale_).toPoint();
    horizontal.SetOffset(offset.x());
    vertical.SetOffset(offset.y());
}

bool PageLayout::Fits() const
{
    const QSize room = RoomForWholePage();
    return !measures_.view.isEmpty() && measures_.paper.boundedTo(room) == measures_.paper;
}

QRectF PageLayout::Paper() const
{
    if (zoom_ == ZoomStep::WholePage)
        return box_;
    const QPoint hidden = QPoint(horizontal.offset, vertical.offset) * scale_;
    return {box_.topLeft() - hidden, QSizeF(measures_.paper) * scale_};
}

QSize PageLayout::RoomForWholePage() const
{
    const int margin = measures_.barWidth / 2;
    return measures_.view.shrunkBy({margin, margin, margin, margin}).expandedTo({1, 1});
}

void PageLayout::LayOutWholePage()
{
    const QSize paper = measures_.paper;
    const QSize size =
        Fits() ? paper : paper.scaled(RoomForWholePage(), Qt::KeepAspectRatio).expandedTo({1, 1});
    // An odd pixel goes to the right and to the top.
    const QSize spare = measures_.view - size;
    box_ = {QPoint(spare.width() / 2, spare.height() - spare.height() / 2), size};
    scale_ = static_cast<double>(size.width()) / paper.width();
    horizontal = vertical = {};
}

void PageLayout::LayOutScrolled()
{
    const auto& [view, paper, barWidth, step] = measures_;
    const QSize overhang = paper - RoomForWholePage();
    const bool bothBars = zoom_ == ZoomStep::FullSize && overhang.width() > 0;

    // The outline takes a pixel at either side and below.
    const QSize size(view.width() - barWidth - 2, view.height() - (bothBars ? barWidth : 0) - 1);
    box_ = {QPoint(1, 0), size.expandedTo({1, 1})};
    scale_ =
        zoom_ == ZoomStep::FullSize ? 1 : std::min(1.0, static_cast<double>(box_.width()) / paper.width());

    const QSize hidden = paper - box_.size() / scale_;
    horizontal =
        bothBars ? Scrolled(horizontal.offset, hidden.width(), overhang.width(), step.width()) : ScrollAxis();
    vertical =
        Scrolled(vertical.offset, hidden.height(), (bothBars ? overhang : hidden).height(), step.height());
}

} // namespace tessaly
