/*
 * Draws the marker of a data point as a polygon, an oval or a set of rays around a centre rounded
 * to whole units.
 */
#include "drawing/symbols.h"

#include "drawing/easel.h"

#include <algorithm>

namespace tessaly::chart {

int SymbolRadius(double em)
{
    // An em of 12 gives 3, and small text never less than 2.
    return std::max(2, qRound(0.27 * em));
}

void DrawSymbol(Easel& easel, GraphSymbol symbol, QPointF centre, int radius, Color color)
{
    using enum GraphSymbol;
    // Holds only while the filled symbols have odd codes and their open counterparts even ones;
    // the crosses and the star use just the outline.
    const bool isFilled = static_cast<int>(symbol) % 2 == 1;
    const Finish finish = Finish::Outlined(isFilled ? color : Colors::White, color, 1);
    const QPointF at = centre.toPoint();
    const double r = radius;

    const auto shape = [&](const QPolygonF& corners) { easel.Shape(corners.translated(at), finish); };
    // From the centre outwards, because a line leaves out its last point.
    const auto rays = [&](QPointF ray) {
        // Each pass turns the ray by 90 degrees: (5, 0) becomes (0, 5), then (-5, 0).
        for (int turn = 0; turn < 4; ++turn, ray = {-ray.y(), ray.x()})
            easel.Line(at, at + ray, finish.outline);
    };

    switch (symbol) {
    case SquareFilled:
    case Square: return shape({{-r, -r}, {r, -r}, {r, r}, {-r, r}});
    case CircleFilled:
    case Circle: return easel.Oval(at, radius, radius, finish);
    case TriangleBottomFilled:
    case TriangleBottom: return shape({{-r, 1 - r}, {r, 1 - r}, {0, r}});
    case TriangleTopFilled:
    case TriangleTop: return shape({{-r, r - 1}, {r, r - 1}, {0, -r}});
    case DiamondFilled:
    case Diamond: return shape({{-r - 1, 0}, {0, -r - 1}, {r + 1, 0}, {0, r + 1}});
    case Cross1: return rays({r + 2, 0});
    case Cross2: return rays({r + 1, r + 1});
    case Star: rays({r + 2, 0}); return rays({r + 1, r + 1});
    }
}

} // namespace tessaly::chart
