#pragma once

#include "platform/runtime/value.h"

namespace tessaly {

// The operators of the expression language. Each raises an error for operands of the wrong types, and for a
// text of absurd length. A number that overflows is no error: it prints as asterisks.

/// Adds numbers, adds days to a date, or joins texts.
Value Add(const Value& a, const Value& b);

/// Subtracts numbers, days from a date or two dates; joins texts and moves the left one's trailing blanks to
/// the end.
Value Subtract(const Value& a, const Value& b);

Value Multiply(const Value& a, const Value& b);

/// Both give 0 for a divisor of 0, because an expression is tried once while its totals are still 0.
/// The remainder has the sign of the dividend.
Value Divide(const Value& a, const Value& b);
Value Remainder(const Value& a, const Value& b);

Value Power(const Value& base, const Value& exponent);
Value Negate(const Value& number);

/// Negative, 0 or positive as `a` sorts before, with or after `b`, which must be of the same type. Texts are
/// compared whole, in the current collation; numbers by their 15 significant digits.
int Compare(const Value& a, const Value& b);

/// `Compare` as the operators other than `==` see it: a left text is first cut to the right one's length.
int CompareLoosely(const Value& a, const Value& b);

/// The operators `=` and `==`. NIL may be compared with any type and equals only itself.
bool Equals(const Value& a, const Value& b);
bool EqualsExactly(const Value& a, const Value& b);

/// The operator `$`. The empty text occurs in none.
bool OccursWithin(const Value& part, const Value& whole);

} // namespace tessaly
