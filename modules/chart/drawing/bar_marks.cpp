/*
 * Works out where bars stand and draws them. LaneOf divides the middle of a category's slot into
 * lanes one Pitch apart, and DrawBar turns a lane and two values into a solid. Start and width are
 * in drawing units, while zFront and zBack are fractions of the depth, which DrawBar multiplies by
 * space.depth.
 */
#include "drawing/bar_marks.h"

#include "drawing/chart.h"

#include <algorithm>
#include <cmath>

namespace tessaly::chart {

QRectF Lane::Front(const PlotSpace& space, double from, double to) const
{
    // Normalising lets the two values come in either order without giving a negative height.
    return QRectF(space.At(start, space.Level(from), zFront),
                  space.At(start + width, space.Level(to), zFront))
        .normalized();
}

BarMarks::BarMarks(Chart& chart) : chart_(chart), data_(chart.data) {}

double BarMarks::DepthMeasure(const PlotSpace& space) const
{
    const double shortSide = std::min(space.front.width(), space.front.height());
    return std::min(std::max(space.Slot(), 2.5 * chart_.em), 0.35 * shortSide);
}

double BarMarks::Pitch(const PlotSpace& space, int count) const
{
    // A slot of 100 with three bars gives 100 * 0.78 / 3 = 26, if 5 em is no less. Below 3 the
    // fraction is kept, since rounding down could leave 0.
    const double pitch =
        std::min(space.Slot() * (count > 1 ? 0.78 : 0.64) / std::max(count, 1), 5 * chart_.em);
    return pitch >= 3 ? std::floor(pitch) : pitch;
}

Lane BarMarks::LaneOf(const PlotSpace& space, int category, int index, int count,
                      const MarkStyle& style) const
{
    const double pitch = Pitch(space, count);
    const double room = count > 1 && pitch >= 6 ? pitch - 1 : pitch;
    const double width = room >= 3 ? std::round(room * style.widthX) : room * style.widthX;
    const double first = std::round(space.Along(category + 0.5) - pitch * count / 2);
    const double start = std::clamp(first + (index + style.offsetX) * pitch + (room - width) / 2,
                                    space.Along(0), space.Along(space.categories) - width);

    const double thickness = 0.7 * style.widthZ;
    // With widthZ 1 and offsetZ 0 the lane runs from 0.15 to 0.85; a larger offset stops where the
    // back reaches 1.
    const double zFront = std::clamp((1 - thickness) / 2 + style.offsetZ, 0.0, 1 - thickness);
    return {std::round(start), width, zFront, zFront + thickness};
}

void BarMarks::DrawBar(const PlotSpace& space, const Lane& lane, double from, double to,
                       const MarkStyle& style)
{
    SolidFinish finish = chart_.FinishOf(style);
    if (lane.width < 5)
        finish.front.outline.width = finish.top.outline.width = finish.side.outline.width = 0;
    chart_.easel.Solid(lane.Front(space, from, to), space.depth * (lane.zBack - lane.zFront), finish);
}

} // namespace tessaly::chart
