/*
 * Draws a whole graph into the context and box assigned to it. DrawChart checks these, builds the
 * Chart that all parts of the picture share, and passes one area from step to step. DrawTitle
 * carves its strips off the top of that area, so it must run before the legend, and the pies or
 * the plot come last.
 */
#include "drawing/chart.h"

#include "drawing/legend.h"
#include "drawing/pies.h"
#include "drawing/plot.h"
#include "objects/palette.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tessaly::chart {
namespace {

using enum ChartPropertyId;

/// Text grows more slowly than the box: it stays legible in a small chart and modest in a large one.
double EmFor(const Edges& box)
{
    // Follows the fourth root of the area: a box of 400 by 300 gives 11, and one with sides twice
    // as long gives 16. The factor 1.0 makes the product a double, so a large box cannot overflow
    // an int.
    constexpr double smallest = 7;
    return std::max(smallest, std::round(0.6 * std::pow(1.0 * box.Width() * box.Height(), 0.25)));
}

Edges BoxOf(const Node& graph)
{
    // A negative margin counts as 0 and cannot enlarge the box. Large margins can leave it too
    // small or even inverted, which DrawChart turns away.
    const auto margin = [&](Id id) { return std::clamp(graph.Get<int>(id), 0, Font::MaxHeight); };
    return {graph.Get<int>(GraphLeft) + margin(GraphMarginLeft),
            graph.Get<int>(GraphTop) + margin(GraphMarginTop),
            graph.Get<int>(GraphRight) - margin(GraphMarginRight),
            graph.Get<int>(GraphBottom) - margin(GraphMarginBottom)};
}

void DrawTitle(Chart& chart, QRectF& area)
{
    const Caption title =
        Caption::Of(chart.graph.Get<QString>(GraphTitle), chart.graph.Part(GraphTitleFont), 1.3 * chart.em);
    if (title.IsEmpty() || area.height() < 4 * title.Height())
        return;

    const auto writeLine = [&](const Caption& line) {
        const QRectF strip = Carve(area, Side::Top, line.Height());
        chart.easel.Write(line.Within(strip.width()), strip.center(),
                          {TextAnchor::Center, TextAnchor::Middle});
    };
    // Two lines are used only if the title is too wide and more than eight of its heights remain;
    // otherwise it is cut short on one line.
    const auto lines = title.InTwoLines();
    if (title.Width() > area.width() && lines && area.height() > 8 * title.Height()) {
        writeLine(lines->first);
        writeLine(lines->second);
    } else {
        writeLine(title);
    }
    Carve(area, Side::Top, chart.Gap() + std::max(0, chart.graph.Get<int>(GraphTitleGap)));
}

} // namespace

// Members are set up in their order of declaration, so `em` has to stay ahead of `data`, which
// uses it.
Chart::Chart(Node& graphNode, DeviceContext& context, const Edges& box)
    : graph(graphNode),
      type(GraphType{graph.Get<int>(GraphKind)}),
      solid(graph.Get<bool>(GraphEffect3d)),
      filled(graph.Get<bool>(GraphEffectFilled)),
      showsValues(graph.Get<bool>(GraphDisplayValues)),
      em(EmFor(box)),
      data(graph, em),
      easel(context, box)
{
}

double Chart::DepthAngle() const
{
    return qDegreesToRadians(std::clamp(graph.Get<int>(GraphAngleZToX), 0, 90));
}

double Chart::DepthRatio() const
{
    return solid ? std::clamp(graph.Get<int>(GraphRatioZToX), 0, 100) / 100.0 : 0;
}

SolidFinish Chart::FinishOf(const MarkStyle& style) const
{
    if (!filled) {
        // White faces rather than empty ones let a nearer mark cover those behind it.
        const Finish hollow =
            Finish::Outlined(Colors::White, style.line, solid ? 1 : std::min(style.penWidth, 2));
        return {hollow, hollow, hollow};
    }
    return {Finish::Outlined(style.fill, style.line),
            Finish::Outlined(Shade(style.fill, topShade), style.line), Finish::Plain(style.side)};
}

void DrawChart(Node& graph)
{
    constexpr int smallestBox = 24;
    DeviceContext* context = graph.Get<DeviceContext*>(GraphDeviceContext);
    // Cleared before any return, so the graph does not hold on to the context after drawing, and
    // the next drawing needs a new assignment.
    graph.Assign(GraphDeviceContext, static_cast<DeviceContext*>(nullptr));
    const Edges box = BoxOf(graph);
    if (!context || box.Width() < smallestBox || box.Height() < smallestBox)
        return;

    // Built only once the box has passed the test, because building it reads the rows through the
    // graph's callbacks.
    Chart chart(graph, *context, box);
    // The outermost units belong to the object's border.
    QRectF area(box.left + 1, box.top + 1, box.Width() - 3, box.Height() - 3);
    if (const auto back = graph.Get<Color>(GraphColorBack);
        chart.type == GraphType::Pie && back != Colors::White)
        chart.easel.Box(area, Finish::Plain(back));

    const double padding = 0.7 * chart.em;
    area.adjust(padding, padding, -padding, -padding);
    DrawTitle(chart, area);
    DrawLegend(chart, area);
    if (chart.type == GraphType::Pie)
        DrawPies(chart, area);
    else
        DrawPlot(chart, area);
}

} // namespace tessaly::chart
