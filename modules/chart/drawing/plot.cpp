/*
 * Lays out and draws a chart with axes inside a given area. The constructor makes the marks, takes
 * their value range and then fits depth, value scales and margins to one another, so the geometry
 * is settled before Draw runs. One PlotSpace carries it to the walls, grid, marks, axes and
 * category names. Draw paints walls and grid first, then the marks, and last the value labels that
 * the marks have handed in.
 */
#include "drawing/plot.h"

#include "drawing/axis_titles.h"
#include "drawing/category_labels.h"
#include "drawing/chart.h"
#include "drawing/marks.h"
#include "drawing/value_axis.h"
#include "drawing/value_labels.h"
#include "drawing/walls.h"

#include <algorithm>
#include <cmath>

namespace tessaly::chart {
namespace {

using enum ChartPropertyId;

/// The part of the area that the names of the categories may take.
constexpr double labelShare = 0.36;

std::unique_ptr<Marks> MakeMarks(Chart& chart)
{
    if (chart.type == GraphType::Line)
        return MakeLines(chart);
    return chart.IsStacked() ? MakeStacks(chart) : MakeBars(chart);
}

/// On whole units, and never turned inside out.
QRectF Inset(const QRectF& area, const QMarginsF& margins)
{
    const QRectF inner = area - margins;
    // Both corners are rounded, not the size, so each edge lands within half a unit of its true
    // place. An area 20 wide with margins of 15 on both sides would get a width of -10 and is
    // given 1 instead.
    const QPointF corner = inner.topLeft().toPoint();
    const QPointF extent = inner.bottomRight().toPoint() - corner;
    return {corner, QSizeF(std::max(extent.x(), 1.0), std::max(extent.y(), 1.0))};
}

class Plot {
public:
    Plot(Chart& chart, const QRectF& area);

    void Draw(const AxisTitles& titles);

private:
    void LayOut();
    void FitScales();
    Range RangeWithRoomForLabels() const;
    QMarginsF MarginsOfUpright();
    QMarginsF MarginsOfHorizontal();
    void KeepProportions();
    bool HasRoom() const
    {
        return space_.front.width() >= 2 * chart_.em && space_.front.height() >= chart_.em;
    }

    Chart& chart_;
    QRectF area_;
    // Stands before range_ because members are initialised in the order of their declaration and
    // range_ asks the marks.
    const std::unique_ptr<Marks> marks_;
    const Range range_;
    const QMarginsF walls_;
    ValueAxis left_;
    ValueAxis right_;
    CategoryLabels names_;
    QSizeF widestValue_;
    PlotSpace space_;
};

Plot::Plot(Chart& chart, const QRectF& area)
    : chart_(chart),
      area_(area),
      marks_(MakeMarks(chart)),
      range_(marks_->ValueRange()),
      walls_(WallThickness(chart)),
      left_(chart, GraphAxisYLeft),
      right_(chart, GraphAxisYRight),
      names_(chart),
      space_{.front = Inset(area, {}),
             .horizontal = chart.IsHorizontal(),
             .categories = chart.data.CategoryCount()}
{
    // Has to precede the first layout, which reads the widest label to make room at the ends of
    // the scale.
    if (chart.showsValues) {
        const ValueLabels labels(chart, area);
        widestValue_ = {0, 1.0 * labels.For(0).font.EmSize()};
        for (int category = 0; category < space_.categories; ++category) {
            for (int series = 0; series < chart.data.SeriesCount(); ++series) {
                for (const double value : chart.data.Values(series, category))
                    widestValue_.setWidth(std::max(widestValue_.width(), labels.For(value).Width()));
            }
        }
    }

    // Labels depend on the size of the plot and the plot on the labels; two rounds settle both.
    LayOut();
    LayOut();
    if (!chart.graph.Get<bool>(GraphRatioAutoYToX))
        KeepProportions();
}

void Plot::LayOut()
{
    // The order matters: the margins read the depth and the label sizes, and the latter come from
    // the scales. The scales in turn use the front box of the round before.
    const double depth = chart_.DepthRatio() * marks_->DepthMeasure(space_);
    space_.depth = (QPointF(std::cos(chart_.DepthAngle()), -std::sin(chart_.DepthAngle())) * depth).toPoint();
    FitScales();
    space_.front = Inset(area_, space_.horizontal ? MarginsOfHorizontal() : MarginsOfUpright());
}

void Plot::FitScales()
{
    left_.Fit(RangeWithRoomForLabels(), space_.ValueLength());
    space_.scale = left_.CurrentScale();
    // The right axis starts from the rounded ends of the left one rather than from the data,
    // unless it has ends of its own.
    right_.Fit({space_.scale.min, space_.scale.max, range_.wholeNumbers}, space_.ValueLength());
}

Range Plot::RangeWithRoomForLabels() const
{
    if (!chart_.showsValues || range_.IsEmpty())
        return range_;
    // The room must be this share of the widened span, not of the old one. With 0 to 100 and a
    // share of 0.1 one end moves, so the room is 100 * 0.1 / 0.9 = 11.1, a tenth of 111.1. The cap
    // of 0.25 keeps the divisor at 0.5 or more.
    const double share = std::min(marks_->LabelReach(space_, widestValue_) / space_.ValueLength(), 0.25);
    const int ends = (range_.low != 0) + (range_.high != 0);
    const double room = range_.Span() * share / (1 - ends * share);

    // An end stays at zero, and is not pushed across it.
    Range range = range_;
    range.low = range.low < 0 ? range.low - room : std::max(range.low - room, 0.0);
    range.high = range.high > 0 ? range.high + room : std::min(range.high + room, 0.0);
    return range;
}

QMarginsF Plot::MarginsOfUpright()
{
    const double gap = chart_.Gap();
    const double halfFigure = left_.LabelSize().height() / 2;
    // The depth runs up, so its y is negative or zero. A right axis stands at the back wall, and
    // its top figure therefore rises by the depth as well.
    QMarginsF margins(
        std::max(left_.LabelSize().width() + gap + walls_.left(), names_.Overhang()),
        std::max(-space_.depth.y() + walls_.top(), halfFigure - (right_.IsShown() ? space_.depth.y() : 0)),
        space_.depth.x() + walls_.right() + (right_.IsShown() ? right_.LabelSize().width() + gap : gap), 0);

    const double slot = Inset(area_, margins).width() / std::max(space_.categories, 1);
    const double names = names_.FitBelow(slot, labelShare * area_.height());
    margins.setBottom(walls_.bottom() + (names > 0 ? names + gap : halfFigure));
    return margins;
}

QMarginsF Plot::MarginsOfHorizontal()
{
    const double gap = chart_.Gap();
    const double halfFigure = std::max(left_.LabelSize().width(), right_.LabelSize().width()) / 2;
    return {
        std::max(names_.FitBeside(labelShare * area_.width()) + gap + walls_.left(), halfFigure),
        -space_.depth.y() + walls_.top() + (right_.IsShown() ? right_.LabelSize().height() + gap : gap),
        std::max(space_.depth.x() + walls_.right(), halfFigure + (right_.IsShown() ? space_.depth.x() : 0)),
        left_.LabelSize().height() + gap + walls_.bottom()};
}

/// Gives up the part of the area that the plot's proportions leave over.
void Plot::KeepProportions()
{
    const double ratio = std::clamp(chart_.graph.Get<int>(GraphRatioYToX), 10, 1000) / 100.0;
    // Finds the largest box of that ratio inside the front box. With 400 by 200 and a ratio of 1
    // it is 200 by 200, which leaves 100 to give up on the left and on the right.
    const QSizeF size = space_.front.size();
    const QSizeF spare = (size - QSizeF(1, ratio).scaled(size, Qt::KeepAspectRatio)) / 2;
    const QMarginsF margins(spare.width(), spare.height(), spare.width(), spare.height());
    // The area shrinks along with the front box, which keeps labels and titles next to the plot;
    // the new lengths then need another layout.
    area_ -= margins;
    space_.front = Inset(space_.front, margins);
    LayOut();
}

void Plot::Draw(const AxisTitles& titles)
{
    // In a very small box the marks are worth more than their labels.
    const bool labelled = HasRoom();
    if (!labelled) {
        space_.depth = {};
        space_.front = Inset(area_, walls_);
    }

    DrawWalls(chart_, space_);
    marks_->DrawBackdrop(space_);
    DrawGrid(chart_, space_);
    DrawAxisLines(chart_, space_);

    // Labels may enter the depth above and to the right, plus a gap; ValueLabels refuses those
    // that leave this box.
    ValueLabels values(chart_, space_.front.adjusted(0, space_.depth.y() - chart_.Gap(),
                                                     space_.depth.x() + chart_.Gap(), 0));
    marks_->Draw(space_, chart_.showsValues ? &values : nullptr, widestValue_);
    values.Draw();

    if (labelled) {
        const double gap = chart_.Gap();
        left_.Draw(space_, gap + (space_.horizontal ? walls_.bottom() : walls_.left()));
        right_.Draw(space_, gap + walls_.right());
        names_.Draw(space_, gap + (space_.horizontal ? walls_.left() : walls_.bottom()), area_);
    }
    titles.Draw(area_, space_.front);
}

} // namespace

void DrawPlot(Chart& chart, QRectF area)
{
    const AxisTitles titles(chart, area);
    if (area.width() >= chart.em && area.height() >= chart.em)
        Plot(chart, area).Draw(titles);
}

} // namespace tessaly::chart
