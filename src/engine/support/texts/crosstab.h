/*
 * Numbers the wording of cross-tabs, from their functions and errors to the definition dialog and
 * printing; standing in tessaly::Text is what lets these names turn into a TextId.
 */
#pragma once

namespace tessaly::Text {

enum CrossTabText {
    // The functions fill 4009 to 4013, and no further one can follow on: 4014 is
    // DriverRejectsTable of the data sources.
    AverageFunction = 4009,
    CountFunction = 4010,
    MaximumFunction = 4011,
    MinimumFunction = 4012,
    SummingFunction = 4013,

    BadColumnExpression = 4021,
    BadRowExpression = 4032,
    BadSummaryExpression = 4034,
    SummaryOverflowsPicture = 6900,
    SummaryIsNoNumber = 6901,
    NoCrossTabSource = 6902,
    CrossTabLacksBands = 6903,

    // The kinds of field
    CrossTabColumnField = 4544,
    CrossTabRowField = 4548,
    CrossTabSumField = 4552,
    CrossTabTagField = 4557,
    CrossTabTotalField = 4558,

    // The definition dialog
    CrossTabCaption = 4543,
    // 4543 to 4558 is one run shared with the kinds of field above, so a number skipped here is
    // taken there, as 4548 is by CrossTabRowField.
    CrossTabColumnBuilder = 4545,
    CrossTabColumnInvalid = 4546,
    CrossTabColumnGroup = 4547,
    CrossTabRowBuilder = 4549,
    CrossTabRowInvalid = 4550,
    CrossTabRowGroup = 4551,
    CrossTabSummaryBuilder = 4553,
    CrossTabSummaryInvalid = 4554,
    CrossTabFunctionLabel = 4555,
    CrossTabSummaryGroup = 4556,
    PictureLabel = 4605,

    // Printing
    CrossTabColumnsLeftOut = 7800,
    CrossTabTotalsLeftOut = 7801,
};

} // namespace tessaly::Text
