/*
 * Numbers the expression builder's texts: its headings, its verdicts on an expression, and a
 * browsed field's length and decimals.
 */
#pragma once

namespace tessaly::Text {

enum ExpressionBuilderText {
    BuilderCaption = 4043,
    BuilderFields = 4049,
    BuilderFunctions = 4050,
    BuilderVariables = 4052,

    ExpressionIsInvalid = 4044,
    BuilderAsksToCorrect = 4046,
    ExpressionIsValid = 4048,

    BrowsedFieldLength = 4178,
    BrowsedFieldDecimals = 4179,
};

} // namespace tessaly::Text
