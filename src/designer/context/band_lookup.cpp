/*
 * Finds the band for a row, or for an object, by going through a section's bands from the first.
 * BandOrStripAt does the search by row, and the other two lookups by point narrow or widen its
 * answer.
 */
#include "designer/context/band_lookup.h"

#include "engine/drawobjects/rectangle.h"
#include "engine/model/section.h"

#include <algorithm>

namespace tessaly {

tsBand* GetBandFromPoint(const tsSection& section, QPoint point)
{
    // With nCanvasTop 0, nCanvasBottom 100 and nPosition 120, row 100 answers the band, while row
    // 110 is on the strip and answers null.
    tsBand* band = BandOrStripAt(section, point);
    return band && point.y() <= band->nCanvasBottom ? band : nullptr;
}

tsBand* BandOrStripAt(const tsSection& section, QPoint point)
{
    for (const auto& band : section.Bands()) {
        // Both ends are inclusive, so on a shared row the earlier band wins.
        if (band->nCanvasTop <= point.y() && point.y() <= band->nPosition)
            return band.get();
    }
    return nullptr;
}

tsBand* GetBandFromPointAbsolute(const tsSection& section, QPoint point)
{
    if (tsBand* band = BandOrStripAt(section, point))
        return band;
    return section.Bands().empty() ? nullptr : section.Bands().front().get();
}

tsBand* BandHolding(const tsSection& section, const tsRectangle& object)
{
    for (const auto& band : section.Bands()) {
        // Compares addresses, so an equal copy of the object is not found.
        if (std::ranges::any_of(band->aObjList, [&](const auto& held) { return held.get() == &object; }))
            return band.get();
    }
    return nullptr;
}

} // namespace tessaly
