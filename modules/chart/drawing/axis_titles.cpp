/*
 * Lays out and writes the titles and headers of the axes around a plot. The constructor builds the
 * captions from the chart's graph, assigns them to strips above, below, left and right, and
 * shrinks the caller's area by the height of each strip plus a gap. Draw later sets the strips
 * against the space that was really used. In a horizontal chart the texts of X and the left Y axis
 * change places, and the right axis's title goes into the row above. The chart is held by
 * reference, so it must outlive this object.
 */
#include "drawing/axis_titles.h"

#include "drawing/chart.h"

#include <algorithm>
#include <utility>

namespace tessaly::chart {
namespace {

using enum ChartPropertyId;

struct AxisTexts {
    Caption title;
    Caption header;
};

AxisTexts TextsOfX(const Chart& chart)
{
    const Node& axis = chart.graph.Part(GraphAxisX);
    return {Caption::Of(axis.Get<QString>(AxisXTitle), axis.Part(AxisXTitleFont), chart.em),
            Caption::Of(axis.Get<QString>(AxisXHeader), axis.Part(AxisXHeaderFont), chart.em)};
}

AxisTexts TextsOfY(const Chart& chart, Id side)
{
    const Node& axis = chart.graph.Part(side);
    return {Caption::Of(axis.Get<QString>(AxisYTitle), axis.Part(AxisYTitleFont), chart.em),
            Caption::Of(axis.Get<QString>(AxisYHeader), axis.Part(AxisYHeaderFont), chart.em)};
}

double HeightOf(const Caption& caption)
{
    return caption.IsEmpty() ? 0 : caption.Height();
}

} // namespace

double AxisTitles::Row::Height() const
{
    return std::max({HeightOf(left), HeightOf(middle), HeightOf(right)});
}

AxisTitles::AxisTitles(Chart& chart, QRectF& area) : chart_(chart)
{
    AxisTexts upright = TextsOfY(chart, GraphAxisYLeft);
    AxisTexts lying = TextsOfX(chart);
    const AxisTexts second = TextsOfY(chart, GraphAxisYRight);
    if (chart.IsHorizontal())
        std::swap(upright, lying);

    // Small areas go without strips: with an em of 10, a height of 90 or less gets none above or
    // below, and a width of 90 or less none at the sides. Captions not assigned here stay empty.
    const double leastRoom = 9 * chart.em;
    if (area.height() > leastRoom) {
        above_ = {upright.header, chart.IsHorizontal() ? second.title : Caption(), second.header};
        below_ = {{}, lying.title, lying.header};
    }
    if (area.width() > leastRoom) {
        left_ = upright.title;
        right_ = chart.IsHorizontal() ? Caption() : second.title;
    }

    // An empty strip takes no room, not even the gap. The side strips also go by caption height,
    // since their text is turned by 90 degrees.
    const auto room = [&](double height) { return height > 0 ? height + chart.Gap() : 0; };
    area.adjust(room(HeightOf(left_)), room(above_.Height()), -room(HeightOf(right_)),
                -room(below_.Height()));
}

void AxisTitles::Draw(const QRectF& used, const QRectF& plot) const
{
    const double gap = chart_.Gap();
    DrawRow(above_, {used.left(), used.top() - gap - above_.Height(), used.width(), above_.Height()}, plot);
    DrawRow(below_, {used.left(), used.bottom() + gap, used.width(), below_.Height()}, plot);
    DrawUpright(left_, {used.left() - gap - HeightOf(left_), used.top(), HeightOf(left_), used.height()},
                plot);
    DrawUpright(right_, {used.right() + gap, used.top(), HeightOf(right_), used.height()}, plot);
}

void AxisTitles::DrawRow(const Row& row, const QRectF& strip, const QRectF& plot) const
{
    // Two captions in a strip 300 wide with a gap of 5 get 300 / 2 - 5 = 145 each. An empty row
    // divides by 1 instead of 0.
    const int count = !row.left.IsEmpty() + !row.middle.IsEmpty() + !row.right.IsEmpty();
    const double share = strip.width() / std::max(count, 1) - chart_.Gap();
    const Caption left = row.left.Within(share);
    const Caption right = row.right.Within(share);
    const auto taken = [&](const Caption& end) { return end.IsEmpty() ? 0 : end.Width() + 2 * chart_.Gap(); };
    // The middle caption gets what the ends really occupy subtracted from the strip, not an equal
    // share, so short ends leave it more room.
    const QRectF free = strip.adjusted(taken(left), 0, -taken(right), 0);
    const Caption middle = row.middle.Within(free.width());
    const double half = middle.Width() / 2;

    const double y = strip.center().y();
    chart_.easel.Write(left, {strip.left(), y}, {TextAnchor::Left, TextAnchor::Middle});
    // Centred on the plot, then pushed inwards to keep clear of the ends. Unlike std::clamp, this
    // nesting stays defined if the lower bound exceeds the upper.
    chart_.easel.Write(middle,
                       {std::min(std::max(plot.center().x(), free.left() + half), free.right() - half), y},
                       {TextAnchor::Center, TextAnchor::Middle});
    chart_.easel.Write(right, {strip.right(), y}, {TextAnchor::Right, TextAnchor::Middle});
}

void AxisTitles::DrawUpright(const Caption& title, const QRectF& strip, const QRectF& plot) const
{
    // The strip's height limits the text's length, because the text runs along it.
    const Caption shown = title.Within(strip.height());
    const double half = shown.Width() / 2;
    const double y = std::min(std::max(plot.center().y(), strip.top() + half), strip.bottom() - half);
    chart_.easel.Write(shown, {strip.center().x(), y}, {TextAnchor::Center, TextAnchor::Middle}, 90);
}

} // namespace tessaly::chart
