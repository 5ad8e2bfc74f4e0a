/*
 * Draws one line per series through the middles of the category slots. PointOf places a value,
 * SegmentTo cuts the way between two neighbours to the scale, and DepthOf gives a series its lane
 * in depth; areas, ribbons, lines, symbols and labels are built on these and so stay in register.
 * DrawBackdrop paints the areas, and Draw puts the series on top, from the last to the first,
 * before it seeks places for the figures.
 */
#include "drawing/chart.h"
#include "drawing/marks.h"
#include "drawing/symbols.h"
#include "drawing/value_labels.h"
#include "objects/palette.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

// Lines. Flat and filled, they stand on pale areas; in 3-D they are ribbons, one behind the other.

namespace tessaly::chart {
namespace {

class Lines final : public Marks {
public:
    explicit Lines(Chart& chart) : chart_(chart), data_(chart.data) {}

    Range ValueRange() const override;
    double DepthMeasure(const PlotSpace& space) const override;
    double LabelReach(const PlotSpace& space, QSizeF label) const override;
    void DrawBackdrop(const PlotSpace& space) override;
    void Draw(const PlotSpace& space, ValueLabels* labels, QSizeF widestLabel) override;

private:
    bool HasRoomForLabels(const PlotSpace& space) const;
    QPointF PointOf(const PlotSpace& space, int series, int category) const;
    std::optional<QLineF> SegmentTo(const PlotSpace& space, int series, int category) const;
    std::pair<double, double> DepthOf(int series, const MarkStyle& style) const;

    void DrawArea(const PlotSpace& space, int series);
    void DrawLine(const PlotSpace& space, int series);
    void DrawRibbon(const PlotSpace& space, int series);
    void DrawSymbols(const PlotSpace& space, int series);
    void Announce(const PlotSpace& space, int series, ValueLabels& labels) const;
    void Label(const PlotSpace& space, int series, ValueLabels& labels) const;

    Chart& chart_;
    const ChartData& data_;
};

// Values from 95 to 100 span 5, no more than 0.4 of 100, and keep an axis without zero; values
// from 50 to 100 span 50 and get it. Equal values span nothing, and including zero gives their
// range an extent unless they are zero themselves.
Range Lines::ValueRange() const
{
    Range range;
    for (int series = 0; series < data_.SeriesCount(); ++series) {
        for (int category = 0; category < data_.CategoryCount(); ++category)
            range.Include(data_.Value(series, category));
    }
    // Zero is left out only where it would press the lines into a narrow band.
    if (range.Span() <= 0 || range.Span() > 0.4 * std::max(std::abs(range.low), std::abs(range.high)))
        range.Include(0);
    return range;
}

double Lines::DepthMeasure(const PlotSpace& space) const
{
    return std::min(space.front.width(), space.front.height()) * (data_.SeriesCount() > 1 ? 0.55 : 0.3);
}

// LabelReach and Draw both ask this, so that room is kept exactly when figures are placed. With an
// em of 10, slots must be 15 long, and four series need a value axis of 60.
bool Lines::HasRoomForLabels(const PlotSpace& space) const
{
    return space.Slot() >= 1.5 * chart_.em && data_.SeriesCount() * 1.5 * chart_.em <= space.ValueLength();
}

double Lines::LabelReach(const PlotSpace& space, QSizeF label) const
{
    return HasRoomForLabels(space) ? label.height() + 2 * chart_.Gap() : 0;
}

/// On the front edge of a ribbon.
QPointF Lines::PointOf(const PlotSpace& space, int series, int category) const
{
    return space.At(std::round(space.Along(category + 0.5)), space.Level(data_.Value(series, category)),
                    DepthOf(series, data_.Style(series, category)).first);
}

/// What lies within the scale of the way from the category before to this one.
std::optional<QLineF> Lines::SegmentTo(const PlotSpace& space, int series, int category) const
{
    const double from = data_.Value(series, category - 1);
    const double to = data_.Value(series, category);
    // Both values beyond the same edge leave nothing to show. Equal values outside the scale go
    // here too, so the division below does not meet a zero.
    if (std::max(from, to) < space.scale.min || std::min(from, to) > space.scale.max)
        return std::nullopt;

    // From 20 to 60 on a scale that ends at 50, the second end is shown at 50 and lies at (50 -
    // 20) / (60 - 20), or 0.75 of the way; an end within the scale keeps its 0 or 1.
    const auto end = [&](double value, double whenInside) {
        const double shown = std::clamp(value, space.scale.min, space.scale.max);
        const double part = shown == value ? whenInside : (shown - from) / (to - from);
        return QPointF(std::round(space.Along(category - 0.5 + part)), space.Level(shown));
    };
    return QLineF(end(from, 0), end(to, 1));
}

std::pair<double, double> Lines::DepthOf(int series, const MarkStyle& style) const
{
    const double lane = 1.0 / data_.SeriesCount();
    // Of four series with a width of 1 and no offset, the second has a lane of 0.25 and a ribbon
    // 0.1875 thick, from 0.28125 to 0.46875. The clamp keeps a ribbon with an offset within the
    // depth.
    const double thickness = 0.75 * lane * style.widthZ;
    const double front =
        std::clamp((series + 0.5 + style.offsetZ) * lane - thickness / 2, 0.0, 1 - thickness);
    return {front, front + thickness};
}

void Lines::DrawBackdrop(const PlotSpace& space)
{
    constexpr int mostAreas = 6;
    if (!chart_.filled || !space.depth.isNull() || space.categories < 2 || data_.SeriesCount() > mostAreas)
        return;

    // The largest first, so that as little as possible is hidden.
    std::vector<std::pair<double, int>> areas;
    // The sum of the distances from the base stands for an area's size; where sums are equal, the
    // later series is drawn first.
    for (int series = 0; series < data_.SeriesCount(); ++series) {
        double size = 0;
        for (int category = 0; category < space.categories; ++category)
            size += std::abs(data_.Value(series, category) - space.scale.base);
        areas.emplace_back(size, series);
    }
    std::ranges::sort(areas, std::greater());
    for (const auto& area : areas)
        DrawArea(space, area.second);
}

void Lines::DrawArea(const PlotSpace& space, int series)
{
    const double base = space.Level(space.scale.base);
    QPolygonF outline{PointOf(space, series, 0)};
    for (int category = 1; category < space.categories; ++category) {
        // The clipped ends add the corner where a line crosses the edge of the scale; the points
        // alone would slant past it.
        if (const auto segment = SegmentTo(space, series, category))
            outline << segment->p1() << segment->p2();
        outline << PointOf(space, series, category);
    }
    outline << QPointF(outline.last().x(), base) << QPointF(outline.first().x(), base);
    chart_.easel.Shape(outline, Finish::Plain(Shade(data_.Style(series, 0).fill, 0.86)));
}

void Lines::Draw(const PlotSpace& space, ValueLabels* labels, QSizeF)
{
    // Lane 0 is the nearest, so going backwards lets nearer series cover farther ones. Within a
    // series, the line has to follow the ribbon whose front edge it marks.
    for (int series = data_.SeriesCount() - 1; series >= 0; --series) {
        if (!space.depth.isNull())
            DrawRibbon(space, series);
        DrawLine(space, series);
        DrawSymbols(space, series);
    }
    if (!labels || !HasRoomForLabels(space))
        return;
    // All lines are announced before the first figure is placed, or a figure of one series could
    // land on the line of a later one.
    for (int series = 0; series < data_.SeriesCount(); ++series)
        Announce(space, series, *labels);
    for (int series = 0; series < data_.SeriesCount(); ++series)
        Label(space, series, *labels);
}

void Lines::DrawLine(const PlotSpace& space, int series)
{
    const bool crowded = space.Slot() < 3 || data_.SeriesCount() > 20;
    for (int category = 1; category < space.categories; ++category) {
        const auto segment = SegmentTo(space, series, category);
        if (!segment)
            continue;
        const MarkStyle style = data_.Style(series, category);
        const QLineF line = segment->translated(space.At(0, 0, DepthOf(series, style).first));
        // A polygon without area has round ends, which join cleanly at any angle.
        chart_.easel.Shape(
            {line.p1(), line.p2()},
            Finish::Outlined(style.line, style.line, crowded ? std::min(style.penWidth, 1) : style.penWidth));
    }
}

void Lines::DrawRibbon(const PlotSpace& space, int series)
{
    for (int category = 1; category < space.categories; ++category) {
        const auto segment = SegmentTo(space, series, category);
        if (!segment)
            continue;
        const MarkStyle style = data_.Style(series, category);
        const auto [zFront, zBack] = DepthOf(series, style);
        const QLineF front = segment->translated(space.At(0, 0, zFront));
        const QLineF back = segment->translated(space.At(0, 0, zBack));

        // With a depth of (10, -10), where y grows downwards, a level way of (20, 0) gives -200 >
        // 0 and shows the top; a steep rise of (20, -40) gives -200 > -400 and shows the
        // underside. So the underside appears where a line rises more steeply than the depth.
        const bool showsUnderside = front.dx() * space.depth.y() > front.dy() * space.depth.x();
        const SolidFinish finish = chart_.FinishOf(style);
        chart_.easel.Shape({front.p1(), front.p2(), back.p2(), back.p1()},
                           showsUnderside ? finish.side : finish.top);
    }
}

void Lines::DrawSymbols(const PlotSpace& space, int series)
{
    const int radius = SymbolRadius(chart_.em);
    // A radius of 4 needs slots of 14; in narrower ones the line goes without symbols.
    if (space.Slot() < 3 * radius + 2)
        return;
    for (int category = 0; category < space.categories; ++category) {
        const MarkStyle style = data_.Style(series, category);
        if (space.scale.Contains(data_.Value(series, category)))
            DrawSymbol(chart_.easel, style.symbol, PointOf(space, series, category), radius, style.line);
    }
}

void Lines::Announce(const PlotSpace& space, int series, ValueLabels& labels) const
{
    const double radius = SymbolRadius(chart_.em);
    const QPointF halfPen(0, 1);
    for (int category = 0; category < space.categories; ++category) {
        const QPointF point = PointOf(space, series, category);
        labels.KeepClear(QRectF(point - QPointF(radius, radius), point + QPointF(radius, radius)));
        if (category > 0) {
            const QPointF before = PointOf(space, series, category - 1);
            labels.KeepClear({before - halfPen, point - halfPen, point + halfPen, before + halfPen});
        }
    }
}

void Lines::Label(const PlotSpace& space, int series, ValueLabels& labels) const
{
    constexpr QPointF directions[] = {{0, -1},     {0, 1},     {-0.7, -0.7}, {0.7, -0.7},
                                      {-0.7, 0.7}, {0.7, 0.7}, {1, 0},       {-1, 0}};
    const int radius = SymbolRadius(chart_.em);
    // Between several lines, only its colour says whose a figure is.
    if (data_.SeriesCount() > 1)
        labels.SetColor(Shade(data_.Style(series, 0).line, sideShade));
    for (int category = 0; category < space.categories; ++category) {
        const double value = data_.Value(series, category);
        if (!space.scale.Contains(value))
            continue;
        // Straight above is tried first and the sides last. The first place accepted ends the
        // search, and if none is, the value has no figure. The diagonals use 0.7 so that they too
        // start about one radius from the point.
        for (const QPointF direction : directions) {
            if (labels.PutBeside(value, PointOf(space, series, category) + direction * radius, direction))
                break;
        }
    }
}

} // namespace

std::unique_ptr<Marks> MakeLines(Chart& chart)
{
    // The marks hold a reference to the chart, which has to outlive them.
    return std::make_unique<Lines>(chart);
}

} // namespace tessaly::chart
