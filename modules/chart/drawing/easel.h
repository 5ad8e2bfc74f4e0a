#pragma once

#include "drawing/caption.h"
#include "platform/graphics/device_context.h"

#include <QPolygonF>
#include <QRectF>

namespace tessaly::chart {

/// How one shape is filled and outlined.
struct Finish {
    Color fill;
    Pen outline;

    /// With a hairline of the fill's colour, which keeps neighbours flush and a flat shape in sight.
    static Finish Plain(Color color) { return {color, {.color = color}}; }
    static Finish Outlined(Color fill, Color line, int width = 0)
    {
        return {fill, {.width = width, .color = line}};
    }
};

/// The three faces that show of a solid, whose depth runs up and to the right.
struct SolidFinish {
    Finish front;
    Finish top;
    Finish side;
};

/// Draws with fractional coordinates, and only with what every export understands: lines, ellipses, polygons
/// and text. The context gets its state back when the easel goes.
class Easel {
public:
    Easel(DeviceContext& context, const Edges& box);

    void Line(QPointF from, QPointF to, const Pen& pen);
    void Shape(const QPolygonF& corners, const Finish& finish);
    void Box(const QRectF& box, const Finish& finish);
    void Oval(QPointF centre, int radiusX, int radiusY, const Finish& finish);
    /// Faces without area are left out, except that something always shows.
    void Solid(const QRectF& front, QPointF depth, const SolidFinish& finish);
    /// The angle is in degrees, anticlockwise.
    void Write(const Caption& caption, QPointF at, TextAnchor anchor, int angle = 0);

private:
    void Use(const Pen& pen);
    void Use(const Finish& finish);

    DeviceContext& context_;
    SavedState saved_;
};

enum class Side { Left, Top, Right, Bottom };

/// Takes a strip off one side of the area and answers it.
QRectF Carve(QRectF& area, Side side, double size);

} // namespace tessaly::chart
