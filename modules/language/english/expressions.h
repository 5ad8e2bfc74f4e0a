/*
 * English wording for the types of fields and results, and for expressions that fail.
 */
#pragma once

#include "engine/support/texts/expressions.h"
#include "wording.h"

namespace tessaly::english {

// The WrongResult pieces are joined around the result names, and carry their own spaces: "The
// expression must give " + "a number" + " or " + "a date" + ".". In FailedOnRows the numbers, not
// the order in the sentence, tell which value goes where: %2 is the count of rows, %4 their
// source, %3 the first record and %1 the expression.
inline constexpr Wording expressions[] = {
    {Text::WrongResultStart, "The expression must give "},
    {Text::WrongResultOr, " or "},
    {Text::WrongResultEnd, "."},
    {Text::LogicalResult, "a logical value"},
    {Text::NumericResult, "a number"},
    {Text::DateResult, "a date"},
    {Text::TextResult, "a text"},

    {Text::NumericFieldType, "Numeric"},
    {Text::CharacterFieldType, "Character"},
    {Text::DateFieldType, "Date"},
    {Text::LogicalFieldType, "Logical"},
    {Text::FailedOnRows,
     "An expression could not be evaluated on %2 of the rows of %4 (the first: record %3), and counted "
     "there as false or empty: %1"},
    {Text::MemoFieldType, "Memo"},
    {Text::UnknownFieldType, "Unknown"},
};

} // namespace tessaly::english
