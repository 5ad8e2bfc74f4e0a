#pragma once

#include <QPoint>
#include <QSize>

// The design grid, in object coordinates. Its columns are counted from the left margin, and its rows from the
// top of each band. No result leaves the given area for a grid line: where none fits, the coordinate stays.

namespace tessaly {

class BoundingBox;
class ReportDocument;
class tsSection;

/// The spacing in whole pixels. One that works out below a pixel counts as two.
QSize GridStep(const ReportDocument& report);

QPoint CalcNearestGridPoint(const tsSection& section, QPoint point, const BoundingBox& area);
/// The same while the report snaps to its grid; otherwise the point itself.
QPoint Snapped(const tsSection& section, QPoint point, const BoundingBox& area);

/// The next grid line beyond the coordinate: a greater one for a positive direction, else a smaller one.
int CalcNextHGridLoc(const tsSection& section, int x, int direction, const BoundingBox& area);
int CalcNextVGridLoc(const tsSection& section, int y, int direction, const BoundingBox& area);

/// The area to whose grid points the upper left corner of a moved selection snaps.
BoundingBox MoveSnapArea(const tsSection& section);

} // namespace tessaly
