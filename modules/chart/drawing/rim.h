#pragma once

#include <QPointF>
#include <QPolygonF>

namespace tessaly::chart {

/// The edge of a pie. Angles are in radians, clockwise from the top.
///
/// Polygons have their corners on whole units, and a rim of merely rounded points would look nibbled on
/// paper. So each stretch of it is represented by the whole point that lies closest to the true ellipse.
struct Rim {
    QPointF centre; ///< On whole units.
    double radiusX;
    double radiusY;

    /// The true point at that part of the way from the centre.
    QPointF At(double angle, double part = 1) const;
    /// From one angle to the other, both ends included. Arcs that meet share their end.
    QPolygonF Arc(double from, double to) const;

private:
    QPointF ClosestCorner(double from, double to) const;
};

} // namespace tessaly::chart
