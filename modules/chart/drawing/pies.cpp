/*
 * Draws a pie for each category, as far as they fit, in a grid over the area. The constructor
 * gathers the shape, the pull and the room for captions, GridFor turns these into one radius for
 * all, and DrawPie builds the slices of its category. Angles are in radians, clockwise from the
 * top, so the lower half of a rim faces the viewer. Each slice carries its own rim, which lets a
 * pulled one move without the others.
 */
#include "drawing/pies.h"

#include "drawing/chart.h"
#include "drawing/rim.h"
#include "drawing/value_labels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tessaly::chart {
namespace {

constexpr double halfTurn = std::numbers::pi;
constexpr double fullTurn = 2 * halfTurn;
/// The part of a rim whose side faces the viewer.
constexpr double frontStart = 0.5 * halfTurn;
constexpr double frontEnd = 1.5 * halfTurn;
/// How far a slice is pulled out at most, as a part of the radius.
constexpr double furthestPull = 0.5;

struct Slice {
    double value;
    double from;
    double to;
    Rim rim;
    bool pulledOut;
    SolidFinish finish;

    double Middle() const { return (from + to) / 2; }
    /// Slices that stay in place cover those pulled out behind them, and are covered by those in front.
    int Layer() const { return !pulledOut ? 1 : std::cos(Middle()) > 0 ? 0 : 2; }
};

/// How the area is shared out.
struct Grid {
    int cells = 0;
    int columns = 1;
    QSizeF cell;
    double radius = 0;
};

class Pies {
public:
    explicit Pies(Chart& chart);

    void Draw(const QRectF& area);

private:
    Grid GridFor(int cells, QSizeF room) const;
    // Proportional to the radius, which is why GridFor can divide by HeightFor(1). With a squash
    // of 0.5, a pull of 0.5 and a thickness of 0.2, a radius of 40 needs 40 * 1.7 = 68.
    double HeightFor(double radius) const { return radius * (2 * squash_ * (1 + pull_) + thickness_); }
    void DrawPie(int category, const QRectF& cell, double radius);
    std::vector<Slice> SlicesOf(int category, const Rim& rim) const;
    void DrawSides(std::span<const Slice> slices, QPointF down);
    void DrawTop(const Slice& slice);
    void Label(const Slice& slice, ValueLabels& labels, QPointF down) const;

    Chart& chart_;
    const ChartData& data_;
    // As parts of the radius
    double squash_;
    double thickness_;
    double pull_ = 0;

    double nameHeight_ = 0;
    double leastCellWidth_ = 0;
    QSizeF labelRoom_{0, 0};
};

Pies::Pies(Chart& chart)
    : chart_(chart),
      data_(chart.data),
      squash_(chart.solid ? std::max(std::sin(chart.DepthAngle()), 0.35) : 1),
      thickness_(chart.DepthRatio() / 2)
{
    for (int category = 0; category < data_.CategoryCount(); ++category) {
        if (const Caption name = data_.CategoryName(category); !name.IsEmpty()) {
            nameHeight_ = std::max(nameHeight_, name.Height() + chart.Gap());
            leastCellWidth_ = std::max(leastCellWidth_, std::min(name.Width(), 7 * chart.em) + chart.Gap());
        }
        for (int series = 0; series < data_.SeriesCount(); ++series)
            pull_ = std::max(pull_, furthestPull * data_.Style(series, category).offsetX);
    }
    // Only a single pie gets room for figures around it; GridFor limits that room to a quarter of
    // the cell each way.
    if (chart.showsValues && data_.CategoryCount() == 1)
        labelRoom_ = {6 * chart.em, 2.6 * chart.em};
}

/// The grid that makes the pies largest and leaves their names legible; of two that are close, the fuller.
Grid Pies::GridFor(int cells, QSizeF room) const
{
    Grid best{cells};
    for (int columns = 1; columns <= cells; ++columns) {
        const int rows = (cells + columns - 1) / columns;
        const QSizeF cell(room.width() / columns, room.height() / rows);
        const QSizeF free =
            cell - labelRoom_.boundedTo(cell / 4) - QSizeF(chart_.em, chart_.Gap() + nameHeight_);
        const double radius = std::min(free.width() / 2 / (1 + pull_), free.height() / HeightFor(1));
        // Cells only get narrower from here on, so the search can stop. One column is tried
        // whatever the names need.
        if (columns > 1 && cell.width() < leastCellWidth_)
            break;
        if (radius > 1.1 * best.radius)
            best = {cells, columns, cell, std::floor(radius)};
    }
    return best;
}

void Pies::Draw(const QRectF& area)
{
    const double leastRadius = 1.5 * chart_.em;
    const int count = std::max(data_.CategoryCount(), 1);
    // Counts how many boxes of the smallest pie the area could hold: 300 by 200 at a radius of 15,
    // unsquashed, gives 60000 / 900, so 66. This spares the loop below from stepping down through
    // counts that cannot fit.
    const int conceivable =
        static_cast<int>(area.width() * area.height() / (4 * squash_ * leastRadius * leastRadius));
    Grid grid = GridFor(std::clamp(conceivable, 1, count), area.size());
    // The last remaining pie may be smaller than the least radius, and is given up only below 2.
    while (grid.radius < leastRadius && grid.cells > 1)
        grid = GridFor(grid.cells - 1, area.size());
    if (grid.radius < 2)
        return;

    for (int index = 0; index < grid.cells; ++index) {
        const int row = index / grid.columns;
        // Centres a last row that is not full: of five pies in three columns, the row of two lacks
        // one cell and starts half a cell in.
        const int missing = std::max(0, (row + 1) * grid.columns - grid.cells);
        const double column = index % grid.columns + missing / 2.0;
        const QRectF cell(area.topLeft() + QPointF(column * grid.cell.width(), row * grid.cell.height()),
                          grid.cell);
        if (index > 0 && index == grid.cells - 1 && grid.cells < count)
            chart_.easel.Write(
                data_.CategoryName(index).Saying(OmissionNote(count - index)).Within(cell.width()),
                cell.center(), {TextAnchor::Center, TextAnchor::Middle});
        else
            DrawPie(index, cell, grid.radius);
    }
}

void Pies::DrawPie(int category, const QRectF& cell, double radius)
{
    const QPointF down(0, std::round(thickness_ * radius));
    // Raises the rim by half the depth and half the name, so that the whole stack is centred in
    // the cell.
    const QPointF centre = cell.center() - QPointF(0, (nameHeight_ + down.y()) / 2);
    const Rim rim{centre.toPoint(), radius, std::max(std::round(radius * squash_), 1.0)};
    QRectF bounds = cell;

    std::vector<Slice> slices;
    if (category < data_.CategoryCount()) {
        slices = SlicesOf(category, rim);
        const double below = cell.center().y() + (HeightFor(radius) + labelRoom_.height() - nameHeight_) / 2;
        bounds.setBottom(std::min(below, cell.bottom() - nameHeight_));
        chart_.easel.Write(data_.CategoryName(category).Within(cell.width() - chart_.Gap()),
                           {rim.centre.x(), bounds.bottom() + chart_.Gap()},
                           {TextAnchor::Center, TextAnchor::Top});
    }
    // Reached without categories, or when all values are zero.
    if (slices.empty())
        chart_.easel.Oval(rim.centre, qRound(rim.radiusX), qRound(rim.radiusY),
                          Finish::Outlined(Colors::White, Colors::LightGrey));

    // The search by layer below needs the slices sorted; a stable sort keeps the series in order
    // within each layer.
    std::ranges::stable_sort(slices, {}, &Slice::Layer);
    for (const int layer : {0, 1, 2}) {
        const auto inLayer = std::ranges::equal_range(slices, layer, {}, &Slice::Layer);
        // All sides of a layer precede its tops, so a side cannot cover a neighbour's face.
        if (!down.isNull())
            DrawSides(inLayer, down);
        for (const Slice& slice : inLayer)
            DrawTop(slice);
    }

    if (chart_.showsValues && radius >= 2.5 * chart_.em) {
        ValueLabels labels(chart_, bounds);
        for (const Slice& slice : slices)
            Label(slice, labels, down);
        labels.Draw();
    }
}

std::vector<Slice> Pies::SlicesOf(int category, const Rim& rim) const
{
    double total = 0;
    // Values count by their size: 30, -10 and 60 share the turn as 0.3, 0.1 and 0.6. A value that
    // gets a slice is not zero and makes the total positive, so the division below has a divisor.
    for (int series = 0; series < data_.SeriesCount(); ++series)
        total += std::abs(data_.Value(series, category));

    std::vector<Slice> slices;
    double sum = 0;
    for (int series = 0; series < data_.SeriesCount(); ++series) {
        const double value = data_.Value(series, category);
        if (value == 0)
            continue;
        const MarkStyle style = data_.Style(series, category);
        // The end angle follows once the sum has grown, so a slice ends exactly where the next
        // begins.
        Slice slice{value, sum / total * fullTurn, 0, rim, style.offsetX > 0, chart_.FinishOf(style)};
        sum += std::abs(value);
        slice.to = sum / total * fullTurn;
        if (slice.pulledOut)
            slice.rim.centre = rim.At(slice.Middle(), furthestPull * style.offsetX).toPoint();

        // A slice less than 3 units long on the rim would be nearly all outline, so it gets a
        // hairline.
        const bool isSliver = (slice.to - slice.from) * rim.radiusX < 3;
        if (value < 0)
            slice.finish.front = slice.finish.side =
                Finish::Outlined(Colors::White, style.line, isSliver ? 0 : 1);
        else if (chart_.filled)
            slice.finish.front =
                isSliver ? Finish::Plain(style.fill) : Finish::Outlined(style.fill, Colors::White);
        else
            slice.finish.front.outline.width = slice.finish.side.outline.width = isSliver ? 0 : 1;
        slices.push_back(slice);
    }
    return slices;
}

void Pies::DrawSides(std::span<const Slice> slices, QPointF down)
{
    const auto drawBelow = [&](QPolygonF edge, const Finish& finish) {
        // Taken before the edge is reversed: the lower edge runs forwards and the upper one back,
        // which closes a band instead of crossing itself.
        const QPolygonF lower = edge.translated(down);
        std::ranges::reverse(edge);
        chart_.easel.Shape(lower + edge, finish);
    };
    // The cuts show only where a slice has been pulled out.
    if (pull_ > 0) {
        for (const Slice& slice : slices) {
            const QPolygonF arc = slice.rim.Arc(slice.from, slice.to);
            drawBelow({slice.rim.centre, arc.first()}, slice.finish.side);
            drawBelow({slice.rim.centre, arc.last()}, slice.finish.side);
        }
    }
    for (const Slice& slice : slices) {
        // A slice from 0.4 to 0.8 half turns shows its side from 0.5 to 0.8.
        if (slice.from < frontEnd && slice.to > frontStart)
            drawBelow(slice.rim.Arc(std::max(slice.from, frontStart), std::min(slice.to, frontEnd)),
                      slice.finish.side);
    }
}

void Pies::DrawTop(const Slice& slice)
{
    const Rim& rim = slice.rim;
    // Drawn as a polygon, a lone slice would show a seam from the rim to the centre.
    if (slice.to - slice.from >= fullTurn)
        chart_.easel.Oval(rim.centre, qRound(rim.radiusX), qRound(rim.radiusY), slice.finish.front);
    else
        chart_.easel.Shape(rim.Arc(slice.from, slice.to) << rim.centre, slice.finish.front);
}

void Pies::Label(const Slice& slice, ValueLabels& labels, QPointF down) const
{
    const Rim& rim = slice.rim;
    const Caption caption = labels.For(slice.value);
    QRectF box(0, 0, caption.Width() + 2, caption.font.EmSize() + 1);
    const QPolygonF face = rim.Arc(slice.from, slice.to) << rim.centre;
    const auto onFace = [&](QPointF corner) { return face.containsPoint(corner, Qt::OddEvenFill); };
    for (const double part : {0.62, 0.72}) {
        box.moveCenter(rim.At(slice.Middle(), part));
        if (std::ranges::all_of(QPolygonF(box), onFace) &&
            labels.PutInside(slice.value, box, slice.finish.front.fill))
            return;
    }

    // A thin slice's figure may lean a little away from its neighbour's.
    for (const double lean : {0.0, 0.3, 0.6, -0.3}) {
        // A lean of 0.3 with an em of 10 and a radius of 100 moves the start by only 0.03 along
        // the rim, while the direction turns by a further 0.3.
        const double angle = slice.Middle() + lean * chart_.em / rim.radiusX;
        const QPointF outward(std::sin(angle + lean), -std::cos(angle + lean));
        // In the lower half the figure starts below the side, which it would otherwise cover. If
        // no lean is accepted, the slice has no figure.
        if (labels.PutBeside(slice.value, rim.At(angle) + (outward.y() > 0 ? down : QPointF()), outward))
            return;
    }
}

} // namespace

void DrawPies(Chart& chart, const QRectF& area)
{
    // An area without width or height is left blank.
    if (area.isValid())
        Pies(chart).Draw(area);
}

} // namespace tessaly::chart
