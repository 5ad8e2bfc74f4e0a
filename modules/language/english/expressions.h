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
    {Text::MemoFieldType, "Memo"},
    {Text::UnknownFieldType, "Unknown"},
};

} // namespace tessaly::english
