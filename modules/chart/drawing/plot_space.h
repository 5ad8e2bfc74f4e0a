#pragma once

#include "drawing/scale.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace tessaly::chart {

/// The box in which bars and lines stand, and where a category and a value lie in it.
/// "Along" is the coordinate that follows the categories and "level" the one that follows the values.
struct PlotSpace {
    QRectF front;
    QPointF depth; ///< From the front to the back wall: to the right and up, or null.
    bool horizontal = false;
    int categories = 0;
    Scale scale;

    /// The room of one category.
    double Slot() const { return (horizontal ? front.height() : front.width()) / std::max(categories, 1); }
    double ValueLength() const { return horizontal ? front.width() : front.height(); }

    /// Category n reaches from n to n + 1.
    double Along(double category) const
    {
        return (horizontal ? front.top() : front.left()) + category * Slot();
    }
    double Level(double value) const { return LevelOn(scale, value); }
    double LevelOn(const Scale& ruler, double value) const
    {
        const double distance = ruler.Fraction(value) * ValueLength();
        return std::round(horizontal ? front.left() + distance : front.bottom() - distance);
    }

    /// The edges along which the two axes run, and those opposite.
    double ValueAxisAlong() const { return horizontal ? front.bottom() : front.left(); }
    double FarAlong() const { return horizontal ? front.top() : front.right(); }
    double CategoryAxisLevel() const { return Level(scale.min); }

    /// `z` runs from 0 at the front to 1 at the back wall.
    QPointF At(double along, double level, double z = 0) const
    {
        return (horizontal ? QPointF(level, along) : QPointF(along, level)) + (depth * z).toPoint();
    }

    /// One unit in the direction of greater values, and one from the value axis away from the plot.
    QPointF Up() const { return horizontal ? QPointF(1, 0) : QPointF(0, -1); }
    QPointF Outward() const { return horizontal ? QPointF(0, 1) : QPointF(-1, 0); }
};

} // namespace tessaly::chart
