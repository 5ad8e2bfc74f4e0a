#pragma once

#include <QRectF>

namespace tessaly::chart {

struct Chart;

/// One pie for each category, as many as stay legible; the rest are counted in a note.
/// A negative value gets a slice of its size that is left empty.
void DrawPies(Chart& chart, const QRectF& area);

} // namespace tessaly::chart
