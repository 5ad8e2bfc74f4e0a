#pragma once

#include "engine/support/texts/expressions.h"
#include "wording.h"

namespace tessaly::english {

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
     "The expression %1 could not be evaluated on %2 row(s), the first of them record %3 of %4. "
     "There it counted as false or empty."},
    {Text::MemoFieldType, "Memo"},
    {Text::UnknownFieldType, "Unknown"},
};

} // namespace tessaly::english
