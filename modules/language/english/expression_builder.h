/*
 * English wording for the expression builder: its lists, its verdicts on an expression and the
 * headings for a field's length and decimals.
 */
#pragma once

#include "engine/support/texts/expression_builder.h"
#include "wording.h"

namespace tessaly::english {

// ExpressionIsInvalid only reports the failure, while BuilderAsksToCorrect puts a yes-or-no
// question, so the two cannot stand in for each other.
inline constexpr Wording expression_builder[] = {
    {Text::BuilderCaption, "Expression Builder"},
    {Text::BuilderFields, "Fields"},
    {Text::BuilderFunctions, "Functions"},
    {Text::BuilderVariables, "Variables"},

    {Text::ExpressionIsInvalid,
     "The expression is not valid. Check its names, brackets and quotation marks, and that the types of its "
     "values go together."},
    {Text::BuilderAsksToCorrect, "The expression is not valid. Do you want to correct it now?"},
    {Text::ExpressionIsValid, "The expression is valid."},

    {Text::BrowsedFieldLength, "Length"},
    {Text::BrowsedFieldDecimals, "Decimals"},
};

} // namespace tessaly::english
