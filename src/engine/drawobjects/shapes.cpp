/*
 * Draws frames, ellipses and strokes on a device context, shifted by the target's offset. Each
 * shape selects a pen and a brush and then draws with whatever is current, so selection has to
 * come directly before the drawing that depends on it. A frame or ellipse is built from back to
 * front: shadow, fill, then borders. Pens and brushes go through the object cache when the target
 * has one, and straight to the context otherwise.
 */
#include "engine/drawobjects/shapes.h"

#include "engine/drawobjects/print_context.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/printing/gdi_object_cache.h"
#include "engine/printing/ptr_device.h"
#include "platform/graphics/device_context.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tessaly {

namespace {

// Marks a missing border where the target asks for guides.
constexpr Pen guidePen{PenStyle::Solid, 1, Colors::Grey};

void Use(const ShapeTarget& target, const Pen& pen)
{
    tsCreatePen(target.context, target.cache, pen);
}

void Use(const ShapeTarget& target, const Brush& brush)
{
    tsCreateBrush(target.context, target.cache, brush);
}

/// Draws a shape with the brush, and a hatch on a white ground.
void FillOnWhite(const ShapeTarget& target, const Brush& brush, auto drawShape)
{
    // The white pass has to come first, or it would cover the hatch. The callback therefore runs
    // twice for a hatch, with the same pen both times.
    if (IsHatch(brush.style)) {
        Use(target, WhiteBrush);
        drawShape();
    }
    Use(target, brush);
    drawShape();
}

// Uses the current pen and brush, so callers select both beforehand.
void DrawBox(const ShapeTarget& target, const tsRectangle& object, const Edges& box)
{
    if (object.Rounded)
        target.context.RoundRect(box.left, box.top, box.right, box.bottom, object.EllipseWidth,
                                 object.EllipseHeight);
    else
        target.context.Rectangle(box.left, box.top, box.right, box.bottom);
}

/// The box moved by the shadow's offset, and grown by what thick borders stand out from it.
Edges ShadowBox(const tsRectangle& object, const Edges& box)
{
    // With left and right borders 6 thick and a `ShadowX` of 10, the left edge moves by 10 - 2 = 8
    // and the width grows by 12 / 2 - 2 = 4, so the shadow reaches 2 units further on either side.
    // The `max` keeps thin or missing borders from shrinking it.
    const int left = box.left + object.ShadowX - std::max(object.LeftThickness / 2 - 1, 0);
    const int top = box.top + object.ShadowY - std::max(object.TopThickness / 2 - 1, 0);
    const int extraWidth = std::max((object.LeftThickness + object.RightThickness) / 2 - 2, 0);
    const int extraHeight = std::max((object.TopThickness + object.BottomThickness) / 2 - 2, 0);
    return {left, top, left + box.Width() + extraWidth, top + box.Height() + extraHeight};
}

/// The side's own pen, a guide line in place of a missing border, or nothing.
std::optional<Pen> SidePen(const ShapeTarget& target, const Pen& border)
{
    if (border.width > 0)
        return border;
    return target.guides ? std::optional(guidePen) : std::nullopt;
}

// The left border's pen serves for the whole outline. The brush is selected as well because a
// rounded rectangle is filled as it is outlined; otherwise a brush left over from the shadow could
// fill it.
void DrawRoundedOutline(const ShapeTarget& target, const tsRectangle& object, const Edges& box)
{
    if (const auto pen = SidePen(target, object.LeftPen())) {
        Use(target, *pen);
        Use(target, object.BackBrush());
        DrawBox(target, object, box);
    }
}

void DrawSides(const ShapeTarget& target, const tsRectangle& object, const Edges& box)
{
    // Each side has its pen and its end point, going down the left, along the bottom, up the right
    // and back along the top. The right and bottom edges of the box are exclusive, hence the - 1:
    // in a box from 0 to 100 the right border runs at 99.
    const std::pair<Pen, QPoint> sides[] = {
        {object.LeftPen(), {box.left, box.bottom - 1}},
        {object.BottomPen(), {box.right - 1, box.bottom - 1}},
        {object.RightPen(), {box.right - 1, box.top}},
        {object.TopPen(), {box.left, box.top}},
    };

    QPoint start(box.left, box.top);
    // Tells whether the context's current position is already the start of the side. It is after a
    // drawn side, but a skipped side leaves it behind: without a bottom border, the right one
    // needs its own `MoveTo`.
    bool atStart = false;
    for (const auto& [border, end] : sides) {
        const auto pen = SidePen(target, border);
        if (pen) {
            Use(target, *pen);
            if (!atStart)
                target.context.MoveTo(start.x(), start.y());
            target.context.LineTo(end.x(), end.y());
        }
        atStart = pen.has_value();
        start = end;
    }
}

} // namespace

void tsCreatePen(DeviceContext& context, GDIObjectCache* cache, Pen pen)
{
    // Done before the cache sees the pen, so that patterned pens of width 1 and 0 count as the
    // same one. Wider patterned pens keep their width.
    if (pen.style != PenStyle::Solid && pen.width <= 1)
        pen.width = 0;
    if (cache)
        cache->Select(context, pen);
    else
        context.SelectPen(pen);
}

void tsCreateBrush(DeviceContext& context, GDIObjectCache* cache, const Brush& brush)
{
    if (cache)
        cache->Select(context, brush);
    else
        context.SelectBrush(brush);
}

// Shadows stay on and guides off by the defaults of `ShapeTarget`. The target points to the
// print's cache and must not outlive it.
ShapeTarget ShapeTarget::ForPrinting(const PrintContext& print)
{
    return {print.device.DeviceContext(), &print.cache, {print.xOffset, print.yOffset}};
}

Edges ShapeTarget::Place(const BoundingBox& box) const
{
    return {box.WinLeft() + offset.x(), box.WinTop() + offset.y(), box.WinRight() + offset.x(),
            box.WinBottom() + offset.y()};
}

void DrawFrame(const ShapeTarget& target, const tsRectangle& object, const Edges& box)
{
    if (target.shadow && object.HasShadow()) {
        // Without the null pen, the shadow would get an outline of its own.
        Use(target, NullPen);
        Use(target, object.ShadowBrush());
        DrawBox(target, object, ShadowBox(object, box));
    }
    if (object.HasBackground()) {
        Use(target, NullPen);
        FillOnWhite(target, object.BackBrush(), [&] { DrawBox(target, object, box); });
    }
    // A rounded outline is one closed figure, so only square corners allow a different pen for
    // each side.
    if (object.Rounded)
        DrawRoundedOutline(target, object, box);
    else
        DrawSides(target, object, box);
}

void DrawEllipse(const ShapeTarget& target, const tsRectangle& object)
{
    const Edges box = target.Place(object.oBoundingBox);
    const auto drawMoved = [&](int x, int y) {
        target.context.Ellipse(box.left + x, box.top + y, box.right + x, box.bottom + y);
    };

    // Decides what shows in the gaps of hatches and patterned pens. The previous setting is kept
    // and put back at the end, since the context is shared with later drawing.
    const Background outer = target.context.SetBackground({BackgroundMode::Opaque, Colors::White});
    if (target.shadow && object.HasShadow()) {
        Use(target, NullPen);
        Use(target, object.ShadowBrush());
        drawMoved(object.ShadowX, object.ShadowY);
    }
    // Selected only now because the shadow leaves the null pen current. The left border's pen
    // draws the whole outline.
    Use(target, object.LeftPen());
    FillOnWhite(target, object.BackBrush(), [&] { drawMoved(0, 0); });
    target.context.SetBackground(outer);
}

void DrawStroke(const ShapeTarget& target, const tsRectangle& object)
{
    const QPoint start = object.Origin() + target.offset;
    const QPoint end = object.EndPoint() + target.offset;
    Use(target, object.LeftPen());
    target.context.MoveTo(start.x(), start.y());
    target.context.LineTo(end.x(), end.y());
}

} // namespace tessaly
