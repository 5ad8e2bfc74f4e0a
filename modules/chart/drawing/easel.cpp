/*
 * Draws lines, shapes, solids and text into a device context, rounding the corners of figures to
 * whole units. Pens, brushes, fonts and text colours are compared with the context's current state
 * and selected only when they differ, so callers need not group their drawing by style. The
 * constructor confines everything to the box. Carve stands apart and divides an area into strips
 * for the layout.
 */
#include "drawing/easel.h"

#include <algorithm>

namespace tessaly::chart {

Easel::Easel(DeviceContext& context, const Edges& box) : context_(context), saved_(context)
{
    context_.IntersectClip(box);
    if (context_.State().background != Background{})
        context_.SetBackground({});
}

void Easel::Use(const Pen& pen)
{
    if (context_.State().pen != pen)
        context_.SelectPen(pen);
}

void Easel::Use(const Finish& finish)
{
    Use(finish.outline);
    if (const Brush brush{.color = finish.fill}; context_.State().brush != brush)
        context_.SelectBrush(brush);
}

void Easel::Line(QPointF from, QPointF to, const Pen& pen)
{
    // Compared after rounding, so a line shorter than a unit may vanish altogether.
    const QPoint start = from.toPoint();
    const QPoint end = to.toPoint();
    if (start == end)
        return;
    Use(pen);
    context_.MoveTo(start.x(), start.y());
    context_.LineTo(end.x(), end.y());
}

void Easel::Shape(const QPolygonF& corners, const Finish& finish)
{
    QList<QPoint> points = corners.toPolygon();
    // Neighbouring corners that meet after rounding are merged. A box 10 wide and 0.2 high can
    // shrink to a line there and back, which is still drawn; a single point is not.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2)
        return;
    Use(finish);
    context_.Polygon(std::move(points));
}

void Easel::Box(const QRectF& box, const Finish& finish)
{
    Shape({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}, finish);
}

void Easel::Oval(QPointF centre, int radiusX, int radiusY, const Finish& finish)
{
    const QPoint at = centre.toPoint();
    Use(finish);
    // With a radius of 3 around 10, the box runs from 7 to 14, an odd width of 7 units with the
    // centre in the middle one.
    context_.Ellipse(at.x() - radiusX, at.y() - radiusY, at.x() + radiusX + 1, at.y() + radiusY + 1);
}

void Easel::Solid(const QRectF& front, QPointF depth, const SolidFinish& finish)
{
    // Rounded first, so that the edges which run into the depth stay parallel.
    const QRectF face(front.topLeft().toPoint(), QPointF(front.bottomRight().toPoint()));
    // Rounded once for all corners, so that top and side share the same back edge.
    const QPointF back = depth.toPoint();
    const QPointF corner = face.topRight();

    const bool hasTop = back.y() != 0 && face.width() > 0;
    const bool hasSide = back.x() != 0 && face.height() > 0;
    if (hasTop)
        Shape({face.topLeft(), face.topLeft() + back, corner + back, corner}, finish.top);
    if (hasSide)
        Shape({corner, corner + back, face.bottomRight() + back, face.bottomRight()}, finish.side);
    // The front comes last, over the edges of the other faces. A bar without height shows only its
    // top when it has one; with neither top nor side, its front is drawn as a line.
    if (!face.isEmpty() || !(hasTop || hasSide))
        Box(face, finish.front);
}

void Easel::Write(const Caption& caption, QPointF at, TextAnchor anchor, int angle)
{
    if (caption.IsEmpty())
        return;
    Font font = caption.font;
    // Counted in tenths of a degree, so 45 becomes 450. It is set on a copy before the comparison,
    // so slanted and level text count as different fonts.
    font.escapement = angle * 10;
    if (context_.State().font != font)
        context_.SelectFont(font);
    if (context_.State().textColor != caption.color)
        context_.SetTextColor(caption.color);
    context_.TextOut(at, caption.text, anchor);
}

QRectF Carve(QRectF& area, Side side, double size)
{
    // The strip and what is left share an edge: 20 off the top of an area from 0 to 100 gives a
    // strip from 0 to 20 and leaves 20 to 100.
    QRectF strip = area;
    switch (side) {
    case Side::Left:
        strip.setWidth(size);
        area.setLeft(strip.right());
        break;
    case Side::Top:
        strip.setHeight(size);
        area.setTop(strip.bottom());
        break;
    case Side::Right:
        strip.setLeft(area.right() - size);
        area.setRight(strip.left());
        break;
    case Side::Bottom:
        strip.setTop(area.bottom() - size);
        area.setBottom(strip.top());
        break;
    }
    return strip;
}

} // namespace tessaly::chart
