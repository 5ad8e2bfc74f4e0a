#pragma once

#include <QByteArray>

#include <functional>

class QImage;

namespace tessaly {

struct RecordedPage;

/// Answers the id of an element that shows the picture in a square of one unit.
using PictureIds = std::function<QByteArray(const QImage&)>;

/// The page as an SVG element that fills its container. `nextId` numbers the elements that others refer to,
/// throughout the file.
QByteArray SvgPage(const RecordedPage& page, const PictureIds& pictureId, int& nextId);

} // namespace tessaly
