#pragma once

#include "platform/graphics/glyph_batch.h"
#include "platform/graphics/page_record.h"

#include <QRectF>

class QPainter;
class QPainterPath;
class QPen;

namespace tessaly {

/// Turns records into calls on a painter whose coordinates are units, by the rules that `DeviceContext`
/// states. The last text appears, and the painter gets its state back, when this object ends.
class RecordPainter {
public:
    enum class Surface {
        Canvas, ///< Shapes are not smoothed, and a hairline is one unit wide.
        Paper,  ///< Shapes are smoothed, and a hairline is as thin as can be seen.
    };

    RecordPainter(QPainter& painter, Surface surface);
    ~RecordPainter();

    RecordPainter(const RecordPainter&) = delete;
    RecordPainter& operator=(const RecordPainter&) = delete;

    void Paint(const LineToRecord& line, const DrawingState& state);
    void Paint(const RectangleRecord& rectangle, const DrawingState& state);
    void Paint(const RoundRectRecord& rectangle, const DrawingState& state);
    void Paint(const EllipseRecord& ellipse, const DrawingState& state);
    void Paint(const PolygonRecord& polygon, const DrawingState& state);
    void Paint(const TextOutRecord& text, const DrawingState& state);
    void Paint(const ImageRecord& image, const DrawingState& state);

private:
    void Prepare(const DrawingState& state);
    void PaintShape(const QPainterPath& path, const DrawingState& state,
                    Qt::PenJoinStyle join = Qt::MiterJoin);
    void Hatch(const QPainterPath& path, const Brush& brush);
    void Stroke(const QPainterPath& path, const DrawingState& state, Qt::PenJoinStyle join);
    double WidthOf(const Pen& pen) const;

    QPainter& painter_;
    double hairline_;
    std::optional<Edges> clip_;
    GlyphBatch texts_;
};

} // namespace tessaly
