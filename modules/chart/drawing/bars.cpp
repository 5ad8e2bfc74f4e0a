#include "drawing/chart.h"
#include "drawing/marks.h"
#include "drawing/value_labels.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Bars side by side, stock bars among them, and bars on top of each other.

namespace tessaly::chart {
namespace {

/// A bar's place across its category and in the depth.
struct Lane {
    double start;
    double width;
    double zFront;
    double zBack;

    double Middle() const { return start + width / 2; }
    double ZMiddle() const { return (zFront + zBack) / 2; }
};

class BarsBase : public Marks {
public:
    explicit BarsBase(Chart& chart) : chart_(chart), data_(chart.data) {}

    double DepthMeasure(const PlotSpace& space) const override
    {
        const double shortSide = std::min(space.front.width(), space.front.height());
        return std::min(std::max(space.Slot(), 2.5 * chart_.em), 0.35 * shortSide);
    }

protected:
    /// The room for each of `count` bars in a category: whole units if it can be, so that all are alike.
    double Pitch(const PlotSpace& space, int count) const
    {
        const double pitch =
            std::min(space.Slot() * (count > 1 ? 0.78 : 0.64) / std::max(count, 1), 5 * chart_.em);
        return pitch >= 3 ? std::floor(pitch) : pitch;
    }

    /// The lane of bar `index` of `count`, narrowed and shifted as its column asks.
    Lane LaneOf(const PlotSpace& space, int category, int index, int count, const MarkStyle& style) const
    {
        const double pitch = Pitch(space, count);
        const double room = count > 1 && pitch >= 6 ? pitch - 1 : pitch;
        const double width = room >= 3 ? std::round(room * style.widthX) : room * style.widthX;
        const double first = std::round(space.Along(category + 0.5) - pitch * count / 2);
        const double start = std::clamp(first + (index + style.offsetX) * pitch + (room - width) / 2,
                                        space.Along(0), space.Along(space.categories) - width);

        const double thickness = 0.7 * style.widthZ;
        const double zFront = std::clamp((1 - thickness) / 2 + style.offsetZ, 0.0, 1 - thickness);
        return {std::round(start), width, zFront, zFront + thickness};
    }

    static QRectF FrontOf(const PlotSpace& space, const Lane& lane, double from, double to)
    {
        return QRectF(space.At(lane.start, space.Level(from), lane.zFront),
                      space.At(lane.start + lane.width, space.Level(to), lane.zFront))
            .normalized();
    }

    void DrawBar(const PlotSpace& space, const Lane& lane, double from, double to, const MarkStyle& style)
    {
        SolidFinish finish = chart_.FinishOf(style);
        if (lane.width < 5)
            finish.front.outline.width = finish.top.outline.width = finish.side.outline.width = 0;
        chart_.easel.Solid(FrontOf(space, lane, from, to), space.depth * (lane.zBack - lane.zFront), finish);
    }

    /// The index that comes at `turn`, when what is drawn later must cover what was drawn before.
    static int InDrawingOrder(const PlotSpace& space, int turn, int count)
    {
        return space.horizontal ? count - 1 - turn : turn;
    }

    Chart& chart_;
    const ChartData& data_;
};

class Bars final : public BarsBase {
public:
    using BarsBase::BarsBase;

    Range ValueRange() const override;
    double LabelReach(const PlotSpace& space, QSizeF label) const override;
    void Draw(const PlotSpace& space, ValueLabels* labels, QSizeF widestLabel) override;

private:
    bool HasRoomForLabels(const PlotSpace& space, QSizeF label) const;
    bool TurnsLabels(const PlotSpace& space, QSizeF label) const;
    void DrawRange(const PlotSpace& space, const Lane& lane, std::span<const double> values, MarkStyle style);
};

Range Bars::ValueRange() const
{
    Range range;
    for (int category = 0; category < data_.CategoryCount(); ++category) {
        for (int series = 0; series < data_.SeriesCount(); ++series) {
            const auto values = data_.Values(series, category);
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
    return space.Slot() / std::max(data_.SeriesCount(), 1) >= label.height() &&
           (data_.SeriesCount() == 1 || Pitch(space, data_.SeriesCount()) >= label.height());
}

bool Bars::TurnsLabels(const PlotSpace& space, QSizeF label) const
{
    const double room = data_.SeriesCount() == 1 ? space.Slot() : Pitch(space, data_.SeriesCount());
    return !space.horizontal && label.width() + 0.2 * chart_.em > room;
}

double Bars::LabelReach(const PlotSpace& space, QSizeF label) const
{
    if (!HasRoomForLabels(space, label))
        return 0;
    return chart_.Gap() + (space.horizontal || TurnsLabels(space, label) ? label.width() : label.height());
}

void Bars::Draw(const PlotSpace& space, ValueLabels* labels, QSizeF widestLabel)
{
    const int count = data_.SeriesCount();
    const bool labelled = labels && HasRoomForLabels(space, widestLabel);
    const auto label = [&](const Lane& lane, double value, bool upwards) {
        const QPointF at =
            space.At(lane.Middle(), space.Level(value), upwards ? lane.ZMiddle() : lane.zFront);
        const QPointF clear = upwards ? space.depth * (lane.zBack - lane.ZMiddle()) : QPointF();
        const QPointF beyond = space.Up() * QPointF::dotProduct(clear, space.Up());
        if (labelled)
            labels->PutBeside(value, at + beyond, upwards ? space.Up() : -space.Up(),
                              TurnsLabels(space, widestLabel));
    };

    for (int outer = 0; outer < space.categories; ++outer) {
        const int category = InDrawingOrder(space, outer, space.categories);
        for (int inner = 0; inner < count; ++inner) {
            const int series = InDrawingOrder(space, inner, count);
            const MarkStyle style = data_.Style(series, category);
            const Lane lane = LaneOf(space, category, series, count, style);
            const auto values = data_.Values(series, category);
            if (values.size() == 1) {
                DrawBar(space, lane, space.scale.base, values.front(), style);
                label(lane, values.front(), values.front() >= space.scale.base);
            } else {
                DrawRange(space, lane, values, style);
                label(lane, std::ranges::max(values), true);
                label(lane, std::ranges::min(values), false);
            }
        }
    }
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
    const double low = takeOut(std::ranges::min_element(inner));
    const double high = takeOut(std::ranges::max_element(inner));

    if (inner.size() < 2) {
        DrawBar(space, lane, low, high, style);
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
    wick(low, bottom);
    DrawBar(space, lane, bottom, top, style);
    wick(top, high);
}

/// Positive values are piled up from zero and negative ones down.
class Stacks final : public BarsBase {
public:
    using BarsBase::BarsBase;

    Range ValueRange() const override;
    double LabelReach(const PlotSpace&, QSizeF) const override { return 0; }
    void Draw(const PlotSpace& space, ValueLabels* labels, QSizeF) override;

private:
    struct Piece {
        int series;
        double from;
        double to;
    };

    std::vector<Piece> PiecesOf(int category) const;
};

/// From the lowest to the highest.
std::vector<Stacks::Piece> Stacks::PiecesOf(int category) const
{
    double total = 0;
    for (int series = 0; series < data_.SeriesCount(); ++series)
        total += std::abs(data_.Value(series, category));

    std::vector<Piece> pieces;
    double above = 0;
    double below = 0;
    for (int series = 0; series < data_.SeriesCount(); ++series) {
        const double value = data_.Value(series, category);
        if (value == 0)
            continue;
        double& end = value > 0 ? above : below;
        const double start = end;
        end += chart_.type == GraphType::StackedPercent ? value / total * 100 : value;
        pieces.push_back({series, std::min(start, end), std::max(start, end)});
    }
    std::ranges::sort(pieces, {}, &Piece::from);
    return pieces;
}

Range Stacks::ValueRange() const
{
    Range range;
    range.Include(0);
    for (int category = 0; category < data_.CategoryCount(); ++category) {
        for (const Piece& piece : PiecesOf(category)) {
            range.Include(piece.from);
            range.Include(piece.to);
        }
    }
    if (chart_.type == GraphType::StackedPercent && range.Span() == 0)
        range.Include(100);
    return range;
}

void Stacks::Draw(const PlotSpace& space, ValueLabels* labels, QSizeF)
{
    for (int category = 0; category < space.categories; ++category) {
        for (const Piece& piece : PiecesOf(category)) {
            if (piece.to <= space.scale.min || piece.from >= space.scale.max)
                continue;
            const MarkStyle style = data_.Style(piece.series, category);
            const Lane lane = LaneOf(space, category, 0, 1, style);
            DrawBar(space, lane, piece.from, piece.to, style);
            if (labels)
                labels->PutInside(data_.Value(piece.series, category),
                                  FrontOf(space, lane, piece.from, piece.to),
                                  chart_.FinishOf(style).front.fill);
        }
    }
}

} // namespace

std::unique_ptr<Marks> MakeBars(Chart& chart)
{
    return std::make_unique<Bars>(chart);
}

std::unique_ptr<Marks> MakeStacks(Chart& chart)
{
    return std::make_unique<Stacks>(chart);
}

} // namespace tessaly::chart
