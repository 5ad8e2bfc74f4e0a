#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

namespace tessaly {

struct RecordedPage;

/// Paints the page, smoothed, so that its whole paper fills `paper` in the painter's coordinates.
/// The paper itself is not painted. The painter's clip stays in force and its state is left as it was.
void PlayPage(const RecordedPage& page, QPainter& painter, const QRectF& paper);

/// The page on white paper at the given resolution.
QImage RenderPage(const RecordedPage& page, double dotsPerInch);

} // namespace tessaly
