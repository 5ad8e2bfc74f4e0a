/*
 * Ties one value axis, chosen by side, to its component object and writes the labels of its scale.
 * The component calls back with a number, and Format turns it into text with the picture and the
 * decimals that DecimalsOf finds.
 */
#include "engine/graphs/graph_axis_y.h"

#include "engine/expressions/evaluation.h"
#include "engine/graphs/graph_callbacks.h"
#include "platform/runtime/number.h"
#include "platform/runtime/text_rules.h"

namespace tessaly {
namespace {

/// The decimals that the value has, leaving aside the noise of binary fractions.
int DecimalsOf(double value)
{
    // Looks for the fewest decimals that still give the fully rounded value: for 2.5, 0 decimals
    // differ and 1 matches, so the result is 1.
    const double whole = Round(value, Number::maxDecimals);
    int decimals = 0;
    while (decimals < Number::maxDecimals && !qFuzzyCompare(Round(value, decimals), whole))
        ++decimals;
    return decimals;
}

} // namespace

tsGraphAxisY::tsGraphAxisY(ChartHandle graph, ChartPropertyId side)
    : ChartObject(ChartProperty<ChartHandle>(graph, side)),
      oTitleFont(handle_, AxisYTitleFont),
      oHeaderFont(handle_, AxisYHeaderFont),
      oLabelFont(handle_, AxisYLabelFont)
{
    Own(*this);
    Set(AxisYFormat, &LLBCallBackYAxisFormat);
}

tsGraphAxisY::~tsGraphAxisY()
{
    LLB_UnregisterOwnerObject(handle_);
}

QString tsGraphAxisY::Format(double value) const
{
    const Number number{.value = value, .decimals = DecimalsOf(value)};
    // A picture of nothing but blanks counts as none.
    const QString picture = IsBlankText(cPicture) ? QString() : cPicture;
    return ExecuteTransformCodeBlock([number] { return number; }, picture).value_or(QString()).trimmed();
}

} // namespace tessaly
