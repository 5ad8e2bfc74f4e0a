/*
 * Fits and draws the figures of one value axis. Fit has to run before LabelSize and Draw, because
 * it sets the scale and the label size that these use. A hidden axis skips both steps: its label
 * size stays null, so it claims no margin.
 */
#include "drawing/value_axis.h"

#include "drawing/chart.h"
#include "drawing/plot_space.h"
#include "drawing/value_labels.h"

#include <algorithm>
#include <cmath>

namespace tessaly::chart {

using enum ChartPropertyId;

ValueAxis::ValueAxis(Chart& chart, ChartPropertyId side)
    : chart_(chart),
      axis_(chart.graph.Part(side)),
      isLeft_(side == GraphAxisYLeft),
      style_(Caption::Of({}, axis_.Part(AxisYLabelFont), chart.em))
{
}

bool ValueAxis::IsShown() const
{
    return isLeft_ || HasFixedEnds(axis_) || !axis_.Get<QString>(AxisYTitle).isEmpty() ||
           !axis_.Get<QString>(AxisYHeader).isEmpty();
}

Caption ValueAxis::Label(double value) const
{
    // The picture is meant for the values, which these percentages are not.
    if (chart_.type == GraphType::StackedPercent && !(HasFixedEnds(axis_) && !isLeft_))
        return style_.Saying(QString::number(value) + '%');
    return style_.Saying(FormatOn(axis_, value));
}

QSizeF ValueAxis::MeasureLabels() const
{
    double widest = 0;
    for (const double tick : scale_.Ticks(scale_.major))
        widest = std::max(widest, Label(tick).Width());
    return {widest, style_.Height()};
}

void ValueAxis::Fit(const Range& range, double length)
{
    if (!IsShown())
        return;
    // The scale given for the values means nothing to their shares, which run to 100%.
    const bool fixedSettings = !(isLeft_ && chart_.type == GraphType::StackedPercent);
    // Twice the text height is the pitch for figures above each other; when they stand side by
    // side, this first scale serves to measure them.
    scale_ = ChooseScale(axis_, range, {length, 2 * style_.Height()}, fixedSettings);
    // Figures that stand side by side need their width, which is known only now.
    if (chart_.IsHorizontal())
        scale_ =
            ChooseScale(axis_, range, {length, MeasureLabels().width() + 1.5 * chart_.em}, fixedSettings);
    labelSize_ = MeasureLabels();
}

void ValueAxis::Draw(const PlotSpace& space, double distance)
{
    if (!IsShown())
        return;
    // The settings hold the drawn scale before the figures are written below, where a format
    // callback is handed this axis.
    PublishScale(scale_, axis_);

    const QPointF outward = isLeft_ ? space.Outward() : -space.Outward();
    const auto edgeAt = [&](double value) {
        // Uses the axis's own scale, as that of the right axis may differ from the one in the
        // space.
        const double level = space.LevelOn(scale_, value);
        return isLeft_ ? space.At(space.ValueAxisAlong(), level) : space.At(space.FarAlong(), level, 1);
    };
    const Pen pen{.color = axis_.Get<Color>(AxisYColor)};
    if (!isLeft_)
        chart_.easel.Line(edgeAt(scale_.min), edgeAt(scale_.max), pen);

    const TextAnchor anchor =
        space.horizontal ? TextAnchor{TextAnchor::Center, isLeft_ ? TextAnchor::Top : TextAnchor::Bottom}
                         : TextAnchor{isLeft_ ? TextAnchor::Right : TextAnchor::Left, TextAnchor::Middle};
    const double needed = space.horizontal ? labelSize_.width() + chart_.Gap() : labelSize_.height();
    const double pitch = scale_.major / (scale_.max - scale_.min) * space.ValueLength();
    // Leaves out steps when the figures need more than one pitch. With 50 needed and a pitch of 20
    // the factor is 3, so an axis with steps of 10 is labelled every 30.
    for (const double tick : scale_.Ticks(scale_.major * std::ceil(needed / pitch))) {
        if (!isLeft_)
            chart_.easel.Line(edgeAt(tick), edgeAt(tick) + outward * std::round(0.25 * chart_.em), pen);
        chart_.easel.Write(Label(tick), edgeAt(tick) + outward * distance + QPointF(0.5, 0.5), anchor);
    }
}

} // namespace tessaly::chart
