#pragma once

#include "platform/runtime/value.h"

#include <QString>

namespace tessaly {

/// How a cross-tab summarises its values. The numbers are those of the report file, which may hold others.
enum class SumFunction : int { Average = 1, Count = 2, Maximum = 3, Minimum = 4, Sum = 5 };

/// The function's name in the current language; a fixed error text for an unknown one.
QString SumFunctionName(SumFunction function);

constexpr bool NeedsNumbers(SumFunction function)
{
    return function == SumFunction::Average || function == SumFunction::Sum;
}

/// What the five functions need to know of some values: those of a cell, a line, a column or a whole
/// cross-tab. All values are of one type.
class Tally {
public:
    void Add(const Value& value);
    /// Counts a number that did not fit its picture.
    void AddOverflow();
    void Add(const Tally& other);

    bool IsEmpty() const { return count_ == 0; }

    /// Of no values, maximum and minimum are NIL and the others 0. Raises an error where the figure would be
    /// wrong: after an overflow, and for a sum or average of anything but numbers.
    Value Result(SumFunction function) const;

private:
    void AddToSum(double amount, int decimals);
    void TakeInExtremes(const Value& lowest, const Value& highest);

    qint64 count_ = 0;
    double sum_ = 0;
    int decimals_ = 0; ///< the most that a value has
    Value lowest_;
    Value highest_;
    bool allNumbers_ = true;
    bool overflowed_ = false;
};

} // namespace tessaly
