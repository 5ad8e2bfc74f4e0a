/*
 * Formats values, finds a free place for each label and writes those that found one. PutBeside and
 * PutInside compute a box and pass it to Put, which refuses a box that leaves the bounds or meets
 * an earlier label, so whoever comes first keeps the place. The labels wait in a list until Draw,
 * which lets them lie on top of marks drawn before.
 */
#include "drawing/value_labels.h"

#include "drawing/chart.h"
#include "objects/palette.h"
#include "platform/runtime/number.h"

#include <algorithm>
#include <cmath>

namespace tessaly::chart {
namespace {

/// Figures are a little smaller than other text, but not below this size.
constexpr double smallestLegible = 9;

const Node& LeftAxis(const Chart& chart)
{
    return chart.graph.Part(Id::GraphAxisYLeft);
}

} // namespace

QString FormatOn(const Node& axis, double value)
{
    const auto format = axis.Get<ChartCallback::Format>(Id::AxisYFormat);
    return format ? format(axis.Handle(), value).simplified() : QString::number(value);
}

// An em of 12 gives labels of 10.8, 9.5 gives 9 and 8 stays 8, so labels are never larger than
// other text.
ValueLabels::ValueLabels(Chart& chart, const QRectF& bounds)
    : chart_(chart),
      bounds_(bounds),
      style_(Caption::Of({}, LeftAxis(chart).Part(Id::AxisYLabelFont),
                         std::max(0.9 * chart.em, std::min(chart.em, smallestLegible))))
{
}

Caption ValueLabels::For(double value) const
{
    // Two decimals, or as many as three digits need.
    const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    // 1234.567 has magnitude 3 and keeps 2 decimals; 0.01234 has magnitude -2 and gets 4, which
    // leaves 0.0123.
    return style_.Saying(
        FormatOn(LeftAxis(chart_), Round(value, std::clamp(2 - magnitude, 2, Number::maxDecimals))));
}

ValueLabels::Label ValueLabels::LabelOf(double value, bool turned) const
{
    const Caption caption = For(value);
    const QSizeF size(caption.Width(), caption.font.EmSize());
    return {caption, QRectF({}, turned ? size.transposed() : size), turned};
}

bool ValueLabels::PutBeside(double value, QPointF at, QPointF direction, bool turned)
{
    // The label touches a small circle around the point with its nearest edge or corner.
    Label label = LabelOf(value, turned);
    // A direction of (0, -1) shifts the centre up by half the height, so the lower edge is
    // nearest; with both parts at 0.5 or more it is a corner.
    const auto reach = [](double part, double extent) {
        return std::clamp(2 * part, -1.0, 1.0) * extent / 2;
    };
    label.box.moveCenter(
        at + direction * 0.3 * chart_.em +
        QPointF(reach(direction.x(), label.box.width()), reach(direction.y(), label.box.height())));

    const QPolygonF ink(label.box.adjusted(0.5, 0.5, -0.5, -0.5));
    const auto touches = [&](const QPolygonF& mark) {
        return mark.boundingRect().intersects(label.box) && mark.intersects(ink);
    };
    return std::ranges::none_of(marks_, touches) && Put(label);
}

bool ValueLabels::PutInside(double value, const QRectF& mark, Color fill, QPointF towards, bool turned)
{
    Label label = LabelOf(value, turned);
    // Half the free room less 0.3 em, and 0 if none is left. A label 10 high in a mark 40 high
    // with an em of 10 can move 12 and stays 3 from the edge.
    const QSizeF play =
        ((mark.size() - label.box.size()) / 2 - QSizeF(0.3, 0.3) * chart_.em).expandedTo({0, 0});
    label.box.moveCenter(mark.center() + QPointF(towards.x() * play.width(), towards.y() * play.height()));
    if (IsDark(fill) && IsDark(label.caption.color))
        label.caption.color = Colors::White;
    return mark.contains(label.box) && Put(label);
}

bool ValueLabels::Put(const Label& label)
{
    const double clearance = label.turned ? 0 : 0.2 * chart_.em;
    // Taking half a unit off the top and bottom lets labels stand directly above each other;
    // sideways they keep a distance unless turned.
    const QRectF claimed = label.box.adjusted(-clearance, 0.5, clearance, -0.5);
    if (!bounds_.contains(label.box) ||
        std::ranges::any_of(labels_, [&](const Label& other) { return other.box.intersects(claimed); }))
        return false;
    labels_.push_back(label);
    return true;
}

void ValueLabels::Draw() const
{
    // Shapes are drawn through the middle of their units.
    const QPointF middleOfUnit(0.5, 0.5);
    for (const Label& label : labels_)
        chart_.easel.Write(label.caption, label.box.center() + middleOfUnit,
                           {TextAnchor::Center, TextAnchor::Middle}, label.turned ? 90 : 0);
}

} // namespace tessaly::chart
