/*
 * Works out which parts of an object react to the mouse and which must be repainted, and paints
 * the object with its handles. Handles supplies the points for both hit testing and, by default,
 * painting, so an override changes the two together. The `Selected` flag switches the handles on
 * and widens FullBoundingBox, which repainting relies on; deselecting therefore has to measure the
 * object before the flag is cleared.
 */
#include "engine/drawobjects/rectangle.h"
#include "engine/drawobjects/shapes.h"
#include "platform/graphics/device_context.h"

#include <algorithm>
#include <cstdlib>

// An object on the design canvas: what the mouse hits, and what is painted where.

namespace tessaly {

namespace {

/// How far a handle's square reaches from its point.
constexpr int handleReach = 3;
// The point itself and three pixels on either side: 2 * 3 + 1 = 7.
constexpr int handleSize = 2 * handleReach + 1;
constexpr int hitMargin = 3;
constexpr int repaintMargin = 5;

/// The box without its last column and row, grown by `margin`.
Edges InnerEdges(const BoundingBox& box, int margin = 0)
{
    return {box.AbsLeft() - margin, box.AbsBottom() - margin, box.AbsRight() + margin, box.AbsTop() + margin};
}

bool Overlap(const Edges& a, const Edges& b)
{
    // The comparison is strict, so areas that merely touch do not overlap: 10 to 20 and 20 to 30
    // give 20 < 20. An area without extent overlaps nothing.
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

/// The square that reacts to the mouse lies one pixel above the painted one.
BoundingBox HandleHitArea(QPoint handle)
{
    // A handle at row 50 reacts on rows 46 to 52.
    return {handle.x() - handleReach, handle.y() - handleReach - 1, handleSize, handleSize};
}

} // namespace

void tsRectangle::Resize2Point(QPoint point)
{
    // Both the origin and the point belong to the box, hence one more than the distance, away from
    // zero: 9 gives 10, -9 gives -10. A point on the origin gives 1, so the extent is never 0. The
    // box is set directly, so a picture does not refit itself here.
    const auto extent = [](int distance) { return distance >= 0 ? distance + 1 : distance - 1; };
    const QPoint distance = point - Origin();
    oBoundingBox.SetSize({extent(distance.x()), extent(distance.y())});
}

BoundingBox tsRectangle::FullBoundingBox() const
{
    // A thick pen reaches beyond the neighbouring sides too, and a line or an ellipse has one pen all round.
    const int thickest = std::max({LeftThickness, TopThickness, RightThickness, BottomThickness});
    // A pen of 5 reaches 5 / 2 + 1 = 3 pixels; a pen of 1 adds nothing.
    const int penReach = thickest > 1 ? thickest / 2 + 1 : 0;
    const auto margin = [&](int thickness, int shadow) {
        // Border and handles overlap, so the larger counts, while the shadow is added on top. A
        // selected box with borders of 1 and a shadow of 2 gets max(1, 0, 4) + 2 = 6 on each side.
        // The shadow widens both opposite sides, whichever way it falls.
        return std::max({thickness, penReach, Selected ? handleReach + 1 : 0}) +
               (HasShadow() ? std::abs(shadow) : 0);
    };
    const int left = margin(LeftThickness, ShadowX);
    const int top = margin(TopThickness, ShadowY);
    return {WinLeft() - left, WinTop() - top, left + AbsWidth() + margin(RightThickness, ShadowX),
            top + AbsHeight() + margin(BottomThickness, ShadowY)};
}

BoundingBox tsRectangle::HitTestBoundingBox() const
{
    // The margin makes thin objects easier to hit: one that is 1 pixel high reacts over 1 + 2 * 3
    // = 7 rows.
    return {AbsLeft() - hitMargin, AbsBottom() - hitMargin, AbsWidth() + 2 * hitMargin,
            AbsHeight() + 2 * hitMargin};
}

bool tsRectangle::HitTest(QPoint point) const
{
    return HitTestBoundingBox().AbsPointInside(point);
}

bool tsRectangle::IntersectsHitTestArea(const BoundingBox& rubberBand) const
{
    return Overlap(InnerEdges(rubberBand), InnerEdges(HitTestBoundingBox()));
}

std::vector<tsRectangle::Handle> tsRectangle::Handles() const
{
    using enum StretchHandle;
    const int middleX = AbsLeft() + (AbsWidth() + 1) / 2;
    const int middleY = AbsBottom() + (AbsHeight() + 1) / 2;
    // The corners come first, so they win over the side handles where a small box makes them
    // overlap. The upper ones use AbsBottom, which is the upper edge as drawn.
    return {
        {UpperLeft, {AbsLeft(), AbsBottom()}}, {UpperRight, {AbsRight(), AbsBottom()}},
        {LowerRight, {AbsRight(), AbsTop()}},  {LowerLeft, {AbsLeft(), AbsTop()}},
        {LowerMiddle, {middleX, AbsTop()}},    {UpperMiddle, {middleX, AbsBottom()}},
        {LeftMiddle, {AbsLeft(), middleY}},    {RightMiddle, {AbsRight(), middleY}},
    };
}

std::vector<QPoint> tsRectangle::PaintedHandles() const
{
    std::vector<QPoint> points;
    for (const Handle& handle : Handles())
        points.push_back(handle.point);
    return points;
}

StretchHandle tsRectangle::HitStretchPoint(QPoint point) const
{
    if (Selected) {
        for (const Handle& handle : Handles()) {
            if (HandleHitArea(handle.point).AbsPointInside(point))
                return handle.code;
        }
    }
    return StretchHandle::None;
}

std::optional<QPoint> tsRectangle::OriginCorner(StretchHandle handle) const
{
    using enum StretchHandle;
    // A corner handle keeps the opposite corner. A side handle keeps a corner on the opposite
    // side, so LeftMiddle keeps the right edge and LowerMiddle the upper one.
    switch (handle) {
    case UpperLeft: return QPoint(AbsRight(), AbsTop());
    case LowerRight: return QPoint(AbsLeft(), AbsBottom());
    case LowerLeft:
    case LeftMiddle:
    case LowerMiddle: return QPoint(AbsRight(), AbsBottom());
    case UpperRight:
    case RightMiddle:
    case UpperMiddle: return QPoint(AbsLeft(), AbsTop());
    case None: break;
    }
    return std::nullopt;
}

std::optional<BoundingBox> tsRectangle::Select(bool select, std::optional<BoundingBox> area)
{
    // This must precede the assignment below: once `Selected` is false, FullBoundingBox no longer
    // includes the handles, and they would stay on the canvas. On selecting, `area` is returned as
    // it came.
    if (!select)
        area = area ? area->Join(FullBoundingBox()) : FullBoundingBox();
    Selected = select;
    return area;
}

bool tsRectangle::RequiresPainting(const Edges& update) const
{
    const BoundingBox full = FullBoundingBox();
    // The margin of 5 exceeds the 3 pixels that a handle reaches, so an object just deselected is
    // still repainted where its handles were. The second test adds wide borders and shadows that
    // go beyond the margin.
    return Overlap(update, InnerEdges(oBoundingBox, repaintMargin)) ||
           Overlap(update, {full.WinLeft(), full.WinTop(), full.WinRight(), full.WinBottom()});
}

void tsRectangle::Paint(DeviceContext& context, const PaintOptions& options) const
{
    {
        // The inner block ends before the handles are painted, so whatever PaintBody selected into
        // the context is undone by then.
        const SavedState saved(context);
        PaintBody(context, options);
    }
    PaintSelected(context);
}

void tsRectangle::PaintBody(DeviceContext& context, const PaintOptions& options) const
{
    // Guides that were left unset count as off here.
    const ShapeTarget target{.context = context, .shadow = options.shadow, .guides = options.guides == true};
    DrawFrame(target, *this, target.Place(oBoundingBox));
}

void tsRectangle::PaintSelected(DeviceContext& context) const
{
    if (!Selected)
        return;
    const SavedState saved(context);
    context.SelectPen(BlackPen);
    context.SelectBrush(WhiteBrush);
    for (const QPoint point : PaintedHandles()) {
        const QPoint corner = point - QPoint(handleReach, handleReach);
        context.Rectangle(corner.x(), corner.y(), corner.x() + handleSize, corner.y() + handleSize);
    }
}

BoundingBox FigureRepaintArea(std::span<tsRectangle* const> objects)
{
    if (objects.empty())
        return {};
    // The union starts from a real object, so no default box takes part in it; the check above
    // also makes front and subspan(1) valid.
    BoundingBox area = objects.front()->FullBoundingBox();
    for (const tsRectangle* object : objects.subspan(1))
        area.Join(object->FullBoundingBox());
    return area;
}

} // namespace tessaly
