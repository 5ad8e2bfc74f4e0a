/*
 * Supplies the English text of cross-tabs in one constant table: the names of the summary
 * functions, the messages for expressions and layouts that fail, the labels of the parts, and the
 * definition dialog. An invalid expression has two wordings. The Bad... strings end in a colon and
 * a space, ready for the expression to follow, while the ...Invalid strings of the dialog are
 * whole sentences that ask for a correction.
 */
#pragma once

#include "engine/support/texts/crosstab.h"
#include "wording.h"

namespace tessaly::english {

// CrossTabColumnsLeftOut takes the number of dropped columns as %1 and the number of all columns
// as %2, so 5 and 12 read "5 of its 12 columns"; swapping them would give nonsense.
// CrossTabTotalsLeftOut needs no number, since it covers the case where just the totals do not
// fit. A long string is written as adjacent literals that the compiler joins without a gap, so the
// space before a break, as in "and the ", must stay.
inline constexpr Wording crosstab[] = {
    {Text::AverageFunction, "Average"},
    {Text::CountFunction, "Count"},
    {Text::MaximumFunction, "Maximum"},
    {Text::MinimumFunction, "Minimum"},
    {Text::SummingFunction, "Sum"},

    {Text::BadColumnExpression, "The cross-tab's column expression is not valid: "},
    {Text::BadRowExpression, "The cross-tab's row expression is not valid: "},
    {Text::BadSummaryExpression, "The cross-tab's summary expression is not valid: "},
    {Text::SummaryOverflowsPicture,
     "A value of the cross-tab is too large for its summary picture. Widen the picture."},
    {Text::SummaryIsNoNumber,
     "A cross-tab can sum or average only numbers. Change its summary expression or its function."},
    {Text::NoCrossTabSource, "A part of a cross-tab has no cross-tab data source."},
    {Text::CrossTabLacksBands, "A cross-tab needs a header, a body, a footer and a post-body band."},
    {Text::CrossTabColumnsLeftOut, "The cross-tab is wider than the page: %1 of its %2 columns, and the "
                                   "totals of its lines, are left out."},
    {Text::CrossTabTotalsLeftOut,
     "The cross-tab is wider than the page: the totals of its lines are left out."},

    {Text::CrossTabColumnField, "Column"},
    {Text::CrossTabRowField, "Row"},
    {Text::CrossTabSumField, "Summary"},
    {Text::CrossTabTagField, "Total label"},
    {Text::CrossTabTotalField, "Total"},

    {Text::CrossTabCaption, "Cross-Tab Definition"},
    {Text::CrossTabColumnBuilder, "Cross-Tab Column Expression"},
    {Text::CrossTabColumnInvalid, "The column expression is not valid. Please correct it."},
    {Text::CrossTabColumnGroup, "One column for each value of"},
    {Text::CrossTabRowBuilder, "Cross-Tab Row Expression"},
    {Text::CrossTabRowInvalid, "The row expression is not valid. Please correct it."},
    {Text::CrossTabRowGroup, "One row for each value of"},
    {Text::CrossTabSummaryBuilder, "Cross-Tab Summary Expression"},
    {Text::CrossTabSummaryInvalid, "The summary expression is not valid. Please correct it."},
    {Text::CrossTabFunctionLabel, "Summary function"},
    {Text::CrossTabSummaryGroup, "In each cell, a summary of"},
    {Text::PictureLabel, "Picture"},
};

} // namespace tessaly::english
