#pragma once

#include "platform/graphics/page_record.h"

// The shapes of the draw objects, as they are both printed and painted in the design view.

namespace tessaly {

class BoundingBox;
class DeviceContext;
class GDIObjectCache;
class tsRectangle;
struct PrintContext;

/// Makes the pen current, unless the cache knows that it is. A thin patterned pen becomes a hairline.
void tsCreatePen(DeviceContext& context, GDIObjectCache* cache, Pen pen);
void tsCreateBrush(DeviceContext& context, GDIObjectCache* cache, const Brush& brush);

/// Where shapes are drawn, and which of their parts.
struct ShapeTarget {
    DeviceContext& context;
    GDIObjectCache* cache = nullptr;
    QPoint offset = {};
    bool shadow = true;
    bool guides = false;

    static ShapeTarget ForPrinting(const PrintContext& print);

    /// The window edges of the box, moved by the offset.
    Edges Place(const BoundingBox& box) const;
};

/// The object's shadow, background and borders. The borders run through the first and last units of `box`.
void DrawFrame(const ShapeTarget& target, const tsRectangle& object, const Edges& box);
void DrawEllipse(const ShapeTarget& target, const tsRectangle& object);
void DrawStroke(const ShapeTarget& target, const tsRectangle& object);

} // namespace tessaly
