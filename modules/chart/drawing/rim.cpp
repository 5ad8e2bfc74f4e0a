/*
 * Turns an arc of an ellipse into a polygon with whole-unit corners: Arc cuts it into stretches
 * and ClosestCorner picks one point for each, while the two ends are found separately.
 */
#include "drawing/rim.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaly::chart {

QPointF Rim::At(double angle, double part) const
{
    return centre + QPointF(radiusX * std::sin(angle), -radiusY * std::cos(angle)) * part;
}

QPointF Rim::ClosestCorner(double from, double to) const
{
    // Rounds 13 evenly spaced true points and keeps the one whose distance from the ellipse,
    // relative to the radii, is least.
    constexpr int tries = 12;
    QPointF closest;
    double leastError = std::numeric_limits<double>::infinity();
    for (int attempt = 0; attempt <= tries; ++attempt) {
        const QPointF corner = At(from + (to - from) * attempt / tries).toPoint();
        const QPointF spoke = corner - centre;
        const double error = std::abs(std::hypot(spoke.x() / radiusX, spoke.y() / radiusY) - 1);
        if (error < leastError) {
            leastError = error;
            closest = corner;
        }
    }
    return closest;
}

QPolygonF Rim::Arc(double from, double to) const
{
    const double oneUnit = 1 / radiusX;
    // The search around an end depends on its angle alone, which is why neighbouring arcs get the
    // same corner.
    const auto end = [&](double angle) {
        return ClosestCorner(angle - oneUnit * 0.7, angle + oneUnit * 0.7);
    };

    // A chord of this length strays from the rim by less than a twentieth of a unit.
    const double stretch = std::clamp(std::sqrt(0.35 * radiusX), 2.0, 8.0) * oneUnit;
    const double inner = to - from - 2 * oneUnit;
    // At 0 the loop is skipped, and with it the division by the number of stretches.
    const int stretches = static_cast<int>(std::max(0.0, inner / stretch));

    QPolygonF points{end(from)};
    for (int at = 0; at < stretches; ++at) {
        const double start = from + oneUnit + inner * at / stretches;
        points << ClosestCorner(start, start + inner / stretches);
    }
    return points << end(to);
}

} // namespace tessaly::chart
