/*
 * Gathers running figures from single values or from whole tallies, and works out a summary only
 * when asked. Both ways of adding feed the same two helpers, one for the sum and its decimals, the
 * other for the extremes. An overflow or a value that is no number is only flagged while adding;
 * Result turns the flags into errors for the functions they spoil.
 */
#include "engine/datasources/crosstab/tally.h"

#include "engine/support/language.h"
#include "engine/support/texts/crosstab.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number.h"
#include "platform/runtime/operators.h"

#include <algorithm>

namespace tessaly {

QString SumFunctionName(SumFunction function)
{
    switch (function) {
    case SumFunction::Average: return tsLangString(Text::AverageFunction);
    case SumFunction::Count: return tsLangString(Text::CountFunction);
    case SumFunction::Maximum: return tsLangString(Text::MaximumFunction);
    case SumFunction::Minimum: return tsLangString(Text::MinimumFunction);
    case SumFunction::Sum: return tsLangString(Text::SummingFunction);
    }
    // Reached for numbers outside 1 to 5, which the enum can hold.
    return "Internal Error: Please notify Halvorn Technical Support (55)";
}

void Tally::Add(const Value& value)
{
    ++count_;
    if (value.IsNumber())
        AddToSum(value.AsDouble(), value.AsNumber().decimals);
    else
        allNumbers_ = false;
    TakeInExtremes(value, value);
}

void Tally::AddOverflow()
{
    // The number enters neither the sum nor the extremes, so from here on Result refuses all but
    // Count.
    ++count_;
    overflowed_ = true;
}

void Tally::Add(const Tally& other)
{
    // Merging an empty tally changes nothing: its count and sum are 0, its flags neutral and its
    // extremes NIL.
    count_ += other.count_;
    AddToSum(other.sum_, other.decimals_);
    allNumbers_ &= other.allNumbers_;
    overflowed_ |= other.overflowed_;
    TakeInExtremes(other.lowest_, other.highest_);
}

void Tally::AddToSum(double amount, int decimals)
{
    sum_ += amount;
    decimals_ = std::max(decimals_, decimals);
}

void Tally::TakeInExtremes(const Value& lowest, const Value& highest)
{
    // The extremes are set together, so a NIL lowest stands for both.
    if (lowest.IsNil())
        return;
    if (lowest_.IsNil() || Compare(lowest, lowest_) < 0)
        lowest_ = lowest;
    if (highest_.IsNil() || Compare(highest, highest_) > 0)
        highest_ = highest;
}

Value Tally::Result(SumFunction function) const
{
    if (overflowed_ && function != SumFunction::Count)
        throw Error(tsLangString(Text::SummaryOverflowsPicture));
    if (!allNumbers_ && NeedsNumbers(function))
        throw Error(tsLangString(Text::SummaryIsNoNumber));

    // A sum has no more decimals than its values. What binary fractions add to it would tip an average that
    // ends in a half, and keep a sum that cancels out from being 0.
    const double sum = Round(sum_, decimals_);
    switch (function) {
    // Only the sum is rounded, not the quotient: 1 and 2 give 1.5.
    case SumFunction::Average: return IsEmpty() ? 0.0 : sum / static_cast<double>(count_);
    case SumFunction::Count: return count_;
    case SumFunction::Maximum: return highest_;
    case SumFunction::Minimum: return lowest_;
    case SumFunction::Sum: break;
    }
    return sum;
}

} // namespace tessaly
