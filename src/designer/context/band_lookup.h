#pragma once

#include <QPoint>

// Which of a section's `Bands` lies at a point in object coordinates. Only the row matters.

namespace tessaly {

class tsBand;
class tsRectangle;
class tsSection;

/// Null on a caption strip, above the first band and below the last.
tsBand* GetBandFromPoint(const tsSection& section, QPoint point);

/// The same, but a caption strip counts as part of the band above it.
tsBand* BandOrStripAt(const tsSection& section, QPoint point);

/// `BandOrStripAt`, or else the first band. Null only for a section without bands.
tsBand* GetBandFromPointAbsolute(const tsSection& section, QPoint point);

/// The band whose list holds the object, wherever that lies; null when there is none.
tsBand* BandHolding(const tsSection& section, const tsRectangle& object);

} // namespace tessaly
