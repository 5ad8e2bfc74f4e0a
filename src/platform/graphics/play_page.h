#pragma once

#include <QImage>
#include <QRectF>

#include <functional>

class QPainter;

namespace tessaly {

struct RecordedPage;

/// Answers the image to draw in place of a recorded one.
using ImageSubstitute = std::function<QImage(const QImage&)>;

/// Paints the page, smoothed, so that its whole paper fills `paper` in the painter's coordinates.
/// The paper itself is not painted. The painter's clip stays in force and its state is left as it was.
void PlayPage(const RecordedPage& page, QPainter& painter, const QRectF& paper,
              const ImageSubstitute& substitute = {});

/// The page on white paper at the given resolution.
QImage RenderPage(const RecordedPage& page, double dotsPerInch);

} // namespace tessaly
