/*
 * Finds grid lines for points and single coordinates. Columns and Rows each reduce one direction
 * to a GridLines value made of an origin, a step and two limits, and the public functions ask that
 * value for the nearest or the next line. Nothing is stored, so a changed grid setting or band
 * position takes effect at the next call.
 */
#include "designer/designsurface/grid.h"

#include "designer/context/band_lookup.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/bounding_box.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

// 7.6 gives 8 and 0.5 gives 1, while 0.4 rounds to zero and gives 2. The result is at least 1,
// which the divisions by the step rely on.
int WholeStep(double pixels)
{
    constexpr int finestStep = 2;
    constexpr double coarsestStep = 1e6; // Keeps a damaged file's figure clear of overflow.
    const double step = std::round(pixels);
    return step >= 1 ? static_cast<int>(std::min(step, coarsestStep)) : finestStep;
}

/// The grid in one direction, and the coordinates between which its lines may be used.
struct GridLines {
    int origin;
    int step;
    int first;
    int last;

    // With origin 0 and step 8, 13 lies 1.625 steps along and goes to 16. If the last usable
    // coordinate is 15, Inside falls back to 8.
    int Nearest(int at) const
    {
        const double steps = std::round(static_cast<double>(at - origin) / step);
        return Inside(origin + static_cast<int>(steps) * step, at);
    }

    int Next(int at, int direction) const
    {
        // Integer division rounds towards the origin, so the line may lie on either side of the
        // coordinate; the comparisons below settle that. With step 8, 13 leads to 16 or 8, and -13
        // to -8 or -16. A coordinate already on a line moves a full step.
        const int line = origin + (at - origin) / step * step;
        if (direction > 0)
            return Inside(line > at ? line : line + step, at);
        return Inside(line < at ? line : line - step, at);
    }

    /// The line, or its neighbour on the side of the limits.
    int Inside(int line, int otherwise) const
    {
        if (line < first)
            return line + step <= last ? line + step : otherwise;
        if (line > last)
            return line - step >= first ? line - step : otherwise;
        return line;
    }
};

GridLines Columns(const tsSection& section, const BoundingBox& area)
{
    return {0, GridStep(section.oTsReport).width(), area.AbsLeft(), area.AbsRight()};
}

GridLines Rows(const tsSection& section, int y, const BoundingBox& area)
{
    // Only the height decides the band, so a point beside the paper will do. Where there is no
    // band, rows count from zero.
    const tsBand* band = GetBandFromPointAbsolute(section, {0, y});
    // AbsBottom is the smaller y coordinate and AbsTop the larger, so they serve as first and last
    // in that order.
    return {band ? band->nCanvasTop : 0, GridStep(section.oTsReport).height(), area.AbsBottom(),
            area.AbsTop()};
}

} // namespace

QSize GridStep(const ReportDocument& report)
{
    // With lGridInches set, the figure is multiplied by the pixels per unit: 0.25 at 96 gives 24.
    // Otherwise it is taken as pixels.
    return {WholeStep(report.nHGrid * (report.lGridInches ? report.HPixelsPerUnit() : 1)),
            WholeStep(report.nVGrid * (report.lGridInches ? report.VPixelsPerUnit() : 1))};
}

QPoint CalcNearestGridPoint(const tsSection& section, QPoint point, const BoundingBox& area)
{
    return {Columns(section, area).Nearest(point.x()), Rows(section, point.y(), area).Nearest(point.y())};
}

QPoint Snapped(const tsSection& section, QPoint point, const BoundingBox& area)
{
    return section.oTsReport.lSnapOn ? CalcNearestGridPoint(section, point, area) : point;
}

int CalcNextHGridLoc(const tsSection& section, int x, int direction, const BoundingBox& area)
{
    return Columns(section, area).Next(x, direction);
}

int CalcNextVGridLoc(const tsSection& section, int y, int direction, const BoundingBox& area)
{
    return Rows(section, y, area).Next(y, direction);
}

BoundingBox MoveSnapArea(const tsSection& section)
{
    return {section.MaxObjLeft(), section.MaxObjBottom(), section.MaxObjRight(), section.MaxObjTop()};
}

} // namespace tessaly
