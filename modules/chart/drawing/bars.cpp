/*
 * Draws a chart's bars category by category: a single value as a bar from the scale's base,
 * several values as a range or stock bar. Draw takes the bars of one category from BarsOf, paints
 * them in that order and only then places their labels. LabelReach answers how far labels extend
 * and applies the same two tests as Draw. Both therefore need the same label size, or the room set
 * aside will not match what is written.
 */
#include "drawing/bar_marks.h"
#include "drawing/chart.h"
#include "drawing/value_labels.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

// Bars side by side, upright or horizontal, and stock bars among them.

namespace tessaly::chart {
namespace {

/// The index that comes at `turn`, when what is drawn later must cover what was drawn before.
int InDrawingOrder(const PlotSpace& space, int turn, int count)
{
    // Upright, three items come as 0, 1, 2; horizontal, as 2, 1, 0.
    return space.horizontal ? count - 1 - turn : turn;
}

class Bars final : public BarMarks {
public:
    using BarMarks::BarMarks;

    Range ValueRange() const override;
    double LabelReach(const PlotSpace& space, QSizeF label) const override;
    void Draw(const PlotSpace& space, ValueLabels* labels, QSizeF widestLabel) override;

private:
    struct Bar {
        std::span<const double> values;
        MarkStyle style;
        Lane lane;
        double low;
        double high;
    };

    bool HasRoomForLabels(const PlotSpace& space, QSizeF label) const;
    bool TurnsLabels(const PlotSpace& space, QSizeF label) const;
    void DrawRange(const PlotSpace& space, const Lane& lane, std::span<const double> values, MarkStyle style);
    void Label(const PlotSpace& space, const Bar& bar, ValueLabels& labels, bool turned) const;
    std::vector<Bar> BarsOf(const PlotSpace& space, int category) const;
};

Range Bars::ValueRange() const
{
    Range range;
    for (int category = 0; category < data_.CategoryCount(); ++category) {
        for (int series = 0; series < data_.SeriesCount(); ++series) {
            const auto values = data_.Values(series, category);
            // A lone 40 gives a range of 0 to 40, while a column of 40 and 50 gives 40 to 50.
            if (values.size() == 1)
                range.Include(0);
            for (const double value : values)
                range.Include(value);
        }
    }
    return range;
}

bool Bars::HasRoomForLabels(const PlotSpace& space, QSizeF label) const
{
    // 60 units for 4 series leave 15 each, enough for labels 14 high if the pitch is no less. The
    // maximum with 1 avoids a division by zero when there are no series.
    return space.Slot() / std::max(data_.SeriesCount(), 1) >= label.height() &&
           (data_.SeriesCount() == 1 || Pitch(space, data_.SeriesCount()) >= label.height());
}

bool Bars::TurnsLabels(const PlotSpace& space, QSizeF label) const
{
    // A single series may use the whole slot. With an em of 10, a label 30 wide needs 33 units, so
    // it is turned when the room is 32.
    const double room = data_.SeriesCount() == 1 ? space.Slot() : Pitch(space, data_.SeriesCount());
    return !space.horizontal && label.width() + 0.3 * chart_.em > room;
}

double Bars::LabelReach(const PlotSpace& space, QSizeF label) const
{
    if (!HasRoomForLabels(space, label))
        return 0;
    return chart_.Gap() + (space.horizontal || TurnsLabels(space, label) ? label.width() : label.height());
}

/// In the order of drawing.
std::vector<Bars::Bar> Bars::BarsOf(const PlotSpace& space, int category) const
{
    const int count = data_.SeriesCount();
    std::vector<Bar> bars;
    for (int turn = 0; turn < count; ++turn) {
        const int series = InDrawingOrder(space, turn, count);
        const auto values = data_.Values(series, category);
        const MarkStyle style = data_.Style(series, category);
        // The first value leaves a range's extremes as they are, while the base stretches a single
        // value: -5 on a base of 0 gives low -5 and high 0.
        const double start = values.size() == 1 ? space.scale.base : values.front();
        bars.push_back({values, style, LaneOf(space, category, series, count, style),
                        std::min(start, std::ranges::min(values)),
                        std::max(start, std::ranges::max(values))});
    }
    return bars;
}

void Bars::Draw(const PlotSpace& space, ValueLabels* labels, QSizeF widestLabel)
{
    for (int turn = 0; turn < space.categories; ++turn) {
        const std::vector<Bar> bars = BarsOf(space, InDrawingOrder(space, turn, space.categories));
        for (const Bar& bar : bars) {
            if (bar.values.size() == 1)
                DrawBar(space, bar.lane, bar.low, bar.high, bar.style);
            else
                DrawRange(space, bar.lane, bar.values, bar.style);
        }
        if (!labels || !HasRoomForLabels(space, widestLabel))
            continue;
        // All fronts are announced in a loop of their own, so the first bar's label is placed with
        // its later neighbours already known.
        for (const Bar& bar : bars)
            labels->KeepClear(bar.lane.Front(space, bar.low, bar.high));
        for (const Bar& bar : bars)
            Label(space, bar, *labels, TurnsLabels(space, widestLabel));
    }
}

void Bars::Label(const PlotSpace& space, const Bar& bar, ValueLabels& labels, bool turned) const
{
    const Lane& lane = bar.lane;
    const auto beyond = [&](double value, bool atHighEnd) {
        if (!atHighEnd)
            return labels.PutBeside(value, space.At(lane.Middle(), space.Level(value), lane.zFront),
                                    -space.Up(), turned);
        // The part of the rear half of the depth that points along the value axis. If that half is
        // (3, -4) and Up() is (0, -1), the rise is 4, and the label starts from the back edge of
        // the top.
        const double rise = QPointF::dotProduct(space.depth * (lane.zBack - lane.ZMiddle()), space.Up());
        const QPointF end = space.At(lane.Middle(), space.Level(value), lane.ZMiddle()) + space.Up() * rise;
        return labels.PutBeside(value, end, space.Up(), turned);
    };
    if (bar.values.size() > 1) {
        beyond(bar.high, true);
        beyond(bar.low, false);
        return;
    }

    const double value = bar.values.front();
    const bool rises = value >= space.scale.base;
    const auto inside = [&] {
        return labels.PutInside(value, lane.Front(space, bar.low, bar.high),
                                chart_.FinishOf(bar.style).front.fill, rises ? space.Up() : -space.Up(),
                                turned);
    };
    // Beyond a solid bar's end stands the side of its neighbour.
    const bool insideFirst = !space.depth.isNull() && data_.SeriesCount() > 1;
    // Inside comes first only for solid bars among several series; otherwise it is the fallback
    // when no place is found beyond the end.
    if (!(insideFirst && inside()) && !beyond(value, rises))
        inside();
}

/// Two values are a range, and a third is marked in it. Of four, the outer two are the low and the high, and
/// the bar runs between the others, the opening before the closing value, in whatever order the column has
/// them.
void Bars::DrawRange(const PlotSpace& space, const Lane& lane, std::span<const double> values,
                     MarkStyle style)
{
    std::vector<double> inner(values.begin(), values.end());
    const auto takeOut = [&](auto at) {
        const double value = *at;
        inner.erase(at);
        return value;
    };
    // The least is removed before the greatest is sought, so two equal values still yield a low
    // and a high. At least two values are needed; Draw sends single ones to DrawBar. Of 10, 30, 5
    // and 12, this leaves 10 and 12.
    const double low = takeOut(std::ranges::min_element(inner));
    const double high = takeOut(std::ranges::max_element(inner));

    if (inner.size() < 2) {
        DrawBar(space, lane, low, high, style);
        // A third value off the scale gets no mark. The mark is white on a filled bar but takes
        // the line colour on an unfilled one, whose white face would hide it.
        if (!inner.empty() && space.scale.Contains(inner.front())) {
            const double level = space.Level(inner.front());
            chart_.easel.Line(space.At(lane.start, level, lane.zFront),
                              space.At(lane.start + lane.width, level, lane.zFront),
                              {.width = 1, .color = chart_.filled ? Colors::White : style.line});
        }
        return;
    }

    const auto [bottom, top] = std::minmax(inner.front(), inner.back());
    const auto wick = [&](double from, double to) {
        chart_.easel.Line(space.At(lane.Middle(), space.Level(from), lane.ZMiddle()),
                          space.At(lane.Middle(), space.Level(to), lane.ZMiddle()),
                          {.width = 1, .color = style.side});
    };
    if (inner.back() < inner.front())
        style.fill = style.secondFill;
    // The lower wick goes before the body, which may cover its upper end; the upper wick goes
    // last, so that it stands on the body's top.
    wick(low, bottom);
    DrawBar(space, lane, bottom, top, style);
    wick(top, high);
}

} // namespace

std::unique_ptr<Marks> MakeBars(Chart& chart)
{
    return std::make_unique<Bars>(chart);
}

} // namespace tessaly::chart
