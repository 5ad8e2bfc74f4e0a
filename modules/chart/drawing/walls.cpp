/*
 * Paints the walls around the plot, the grid on them and the axis lines, taking settings from the
 * graph's properties and positions from the PlotSpace. A record of property ids per wall lets the
 * same code serve back wall, left wall and floor. In a horizontal chart the last two swap roles:
 * the floor carries the value steps and the left wall the category borders. Margins and drawing
 * share one thickness calculation, so the room reserved fits what is painted.
 */
#include "drawing/walls.h"

#include "drawing/chart.h"
#include "drawing/plot_space.h"
#include "objects/palette.h"

#include <cmath>

namespace tessaly::chart {
namespace {

using enum ChartPropertyId;

struct Wall {
    Id fill;
    Id effect3d;
    Id grid;
    Id transparent;
};

constexpr Wall backWall{GraphSideXYColorFill, GraphSideXYEffect3d, GraphSideXYGrid, GraphSideXYTransparent};
constexpr Wall leftWall{GraphSideZYColorFill, GraphSideZYEffect3d, GraphSideZYGrid, GraphSideZYTransparent};
constexpr Wall floorWall{GraphSideZXColorFill, GraphSideZXEffect3d, GraphSideZXGrid, GraphSideZXTransparent};

// A transparent wall counts as having no thickness, since DrawWall skips it and room kept for it
// would stay blank. With an em of 10, a thick wall measures 3.
double ThicknessOf(const Chart& chart, const Wall& wall)
{
    return chart.graph.Get<bool>(wall.effect3d) && !chart.graph.Get<bool>(wall.transparent)
               ? std::round(0.3 * chart.em)
               : 0;
}

/// `surface` is the face that looks into the plot; the others are the wall's cut edges.
void DrawWall(Chart& chart, const Wall& wall, const QRectF& front, QPointF depth,
              Finish SolidFinish::*surface)
{
    // An empty front alone is no reason to stop: a left wall without thickness has zero width, yet
    // in a chart with depth its side face still spans that depth.
    if (chart.graph.Get<bool>(wall.transparent) || (front.isEmpty() && depth.isNull()))
        return;
    const auto fill = chart.graph.Get<Color>(wall.fill);
    const Color line = Shade(fill, -0.2);
    const Finish edge = Finish::Outlined(Shade(fill, -0.1), line);
    SolidFinish finish{edge, edge, edge};
    finish.*surface = chart.solid ? Finish::Outlined(fill, line) : Finish::Plain(fill);
    chart.easel.Solid(front, depth, finish);
}

/// A line across a side wall or, where that has no depth, a tick mark outside it.
void MarkSideWall(Chart& chart, const PlotSpace& space, QPointF at, QPointF outward, const Pen& gridPen,
                  Color axis)
{
    if (space.depth.isNull())
        chart.easel.Line(at, at + outward * std::round(0.25 * chart.em), {.color = axis});
    else
        chart.easel.Line(at, at + space.depth, gridPen);
}

void DrawSteps(Chart& chart, const PlotSpace& space, double step, Id colour)
{
    const Node& axis = chart.graph.Part(GraphAxisYLeft);
    const Pen pen{.color = axis.Get<Color>(colour)};
    const bool onBackWall = chart.graph.Get<bool>(backWall.grid);
    // The colour id also tells the two passes apart: a flat chart gets tick marks for the major
    // steps only, while with depth the minor steps cross the side wall too.
    const bool onSideWall = chart.graph.Get<bool>((space.horizontal ? floorWall : leftWall).grid) &&
                            (colour == AxisYStepMajorColor || !space.depth.isNull());

    for (const double tick : space.scale.Ticks(step)) {
        const double level = space.Level(tick);
        if (onBackWall)
            chart.easel.Line(space.At(space.ValueAxisAlong(), level, 1), space.At(space.FarAlong(), level, 1),
                             pen);
        if (onSideWall)
            MarkSideWall(chart, space, space.At(space.ValueAxisAlong(), level), space.Outward(), pen,
                         axis.Get<Color>(AxisYColor));
    }
}

void DivideCategories(Chart& chart, const PlotSpace& space)
{
    if (!chart.graph.Get<bool>((space.horizontal ? leftWall : floorWall).grid) || space.Slot() < chart.em)
        return;
    const Pen pen{.color = chart.graph.Part(GraphAxisYLeft).Get<Color>(AxisYStepMajorColor)};
    const auto axis = chart.graph.Part(GraphAxisX).Get<Color>(AxisXColor);
    // There is one edge more than there are categories: three categories have edges 0 to 3.
    for (int edge = 0; edge <= space.categories; ++edge)
        MarkSideWall(chart, space, space.At(std::round(space.Along(edge)), space.CategoryAxisLevel()),
                     -space.Up(), pen, axis);
}

} // namespace

QMarginsF WallThickness(const Chart& chart)
{
    // The body of the back wall runs up and to the right, so its thickness counts for both the top
    // and the right margin. The slanted offset in DrawWalls stays within that: a thickness of 3 at
    // 45 degrees moves about 2.12 each way.
    const double back = ThicknessOf(chart, backWall);
    return {ThicknessOf(chart, leftWall), back, back, ThicknessOf(chart, floorWall)};
}

void DrawWalls(Chart& chart, const PlotSpace& space)
{
    const QMarginsF thickness = WallThickness(chart);
    const QRectF& front = space.front;
    const double angle = chart.solid ? chart.DepthAngle() : std::atan(1);
    const QPointF behind = QPointF(std::cos(angle), -std::sin(angle)) * thickness.right();
    const QRectF outer = front.adjusted(-thickness.left(), 0, 0, thickness.bottom());

    DrawWall(chart, backWall, outer.translated(space.depth), behind, &SolidFinish::front);
    // The corner where floor and left wall meet belongs to the floor, because the left wall ends
    // at the plot's bottom.
    DrawWall(chart, floorWall, {QPointF(outer.left(), front.bottom()), outer.bottomRight()}, space.depth,
             &SolidFinish::top);
    DrawWall(chart, leftWall, {outer.topLeft(), front.bottomLeft()}, space.depth, &SolidFinish::side);
}

void DrawGrid(Chart& chart, const PlotSpace& space)
{
    // Minor steps go first so that the major lines cover those they coincide with: steps of 10 and
    // 20 share 0, 20, 40 and so on.
    DrawSteps(chart, space, space.scale.minor, AxisYStepMinorColor);
    DrawSteps(chart, space, space.scale.major, AxisYStepMajorColor);
    DivideCategories(chart, space);
}

void DrawAxisLines(Chart& chart, const PlotSpace& space)
{
    const Pen valuePen{.color = chart.graph.Part(GraphAxisYLeft).Get<Color>(AxisYColor)};
    const Pen categoryPen{.color = chart.graph.Part(GraphAxisX).Get<Color>(AxisXColor)};
    const double near = space.ValueAxisAlong();
    const double far = space.FarAlong();
    const double lowest = space.CategoryAxisLevel();

    chart.easel.Line(space.At(near, lowest), space.At(near, space.Level(space.scale.max)), valuePen);
    chart.easel.Line(space.At(near, lowest), space.At(far, lowest), categoryPen);
    // A base at the level of the category axis would only repeat the line just drawn. Otherwise
    // its line runs back through the depth first and then along the back wall.
    if (const double base = space.Level(space.scale.base); base != lowest) {
        chart.easel.Line(space.At(near, base), space.At(near, base, 1), categoryPen);
        chart.easel.Line(space.At(near, base, 1), space.At(far, base, 1), categoryPen);
    }
}

} // namespace tessaly::chart
