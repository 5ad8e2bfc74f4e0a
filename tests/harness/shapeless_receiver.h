#pragma once

#include "engine/printing/export_object.h"

namespace tessaly::test {

/// The receiver of an export that keeps nothing of the shapes on a page: lines, boxes, polygons and pictures
/// are taken and dropped, so that the export deals only with the pages and their text.
class ShapelessReceiver : public ExportReceiver {
public:
    void LineTo(const DrawingState&, int, int) override {}
    bool Rectangle(const DrawingState&, const Edges&) override { return true; }
    bool RoundRect(const DrawingState&, const Edges&, int, int) override { return true; }
    bool Ellipse(const DrawingState&, const Edges&) override { return true; }
    bool Polygon(const DrawingState&, const QList<QPoint>&) override { return true; }
    void StretchDIB(const DrawingState&, const Edges&, const QImage&) override {}
};

} // namespace tessaly::test
