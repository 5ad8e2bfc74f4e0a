/*
 * Applies the operators to values whose types are known only at run time. In most of them the type
 * of the left operand picks the branch, and the right one is then read as the type that branch
 * needs. Sums, differences, products and remainders of numbers carry decimals for later printing
 * and leave the width at 0. Texts are ordered by CompareText, but equality looks at the characters
 * themselves, so the two need not agree.
 */
#include "platform/runtime/operators.h"

#include "platform/runtime/collation.h"
#include "platform/runtime/decimal_digits.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

/// A result that has as many decimals as the finer operand.
Number WithFinerDecimals(double result, const Number& a, const Number& b)
{
    return {result, 0, std::max(a.decimals, b.decimals)};
}

template <class Type>
int Order(Type a, Type b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

/// Binary fractions differ in their last bits where the decimals they stand for do not, as 0.1 + 0.2 and 0.3.
int CompareNumbers(double a, double b)
{
    if (a == b)
        return 0;
    // NaN sorts before every number and equals another NaN, which keeps the order consistent for
    // sorting.
    if (std::isnan(a) || std::isnan(b))
        return Order(!std::isnan(a), !std::isnan(b));
    // Numbers that share 15 digits differ by at most about 1e-14 of their size, so only closer
    // pairs need the slower decimal comparison. An infinity never passes the test below.
    constexpr double nearness = 2e-14;
    if (std::abs(a - b) < std::abs(a) * nearness)
        return Order(DecimalDigits(a).ToDouble(), DecimalDigits(b).ToDouble());
    return Order(a, b);
}

QString Joined(QStringView left, QStringView right, qsizetype trailingBlanks = 0)
{
    const qsizetype length = CheckedLength(left.size() + right.size() + trailingBlanks);
    QString joined;
    joined.reserve(length);
    joined.append(left).append(right).resize(length, u' ');
    return joined;
}

} // namespace

Value Add(const Value& a, const Value& b)
{
    if (a.IsText())
        return Joined(a.AsText(), b.AsText());
    if (a.IsDate())
        return a.AsDate().AddDays(b.AsInt());
    if (b.IsDate())
        return b.AsDate().AddDays(a.AsInt());
    return WithFinerDecimals(a.AsDouble() + b.AsDouble(), a.AsNumber(), b.AsNumber());
}

Value Subtract(const Value& a, const Value& b)
{
    if (a.IsText()) {
        // "ab  " minus "cd" gives "abcd  ": the two blanks move to the end and the total length is
        // that of a plain join.
        const QStringView trimmed = TrimTrailingBlanks(a.AsText());
        return Joined(trimmed, b.AsText(), a.AsText().size() - trimmed.size());
    }
    // Must come before the next test, which would read the second date as a number of days.
    if (a.IsDate() && b.IsDate())
        return a.AsDate() - b.AsDate();
    // Widened before the sign changes, because the smallest int has no positive counterpart.
    if (a.IsDate())
        return a.AsDate().AddDays(-std::int64_t{b.AsInt()});
    return WithFinerDecimals(a.AsDouble() - b.AsDouble(), a.AsNumber(), b.AsNumber());
}

Value Multiply(const Value& a, const Value& b)
{
    const Number& x = a.AsNumber();
    const Number& y = b.AsNumber();
    // 1.25 * 0.5 has 2 + 1 = 3 decimals, enough to show 0.625 in full.
    return Number{x.value * y.value, 0, std::min(x.decimals + y.decimals, Number::maxDecimals)};
}

Value Divide(const Value& a, const Value& b)
{
    const double dividend = a.AsDouble();
    const double divisor = b.AsDouble();
    return divisor == 0 ? 0.0 : dividend / divisor;
}

Value Remainder(const Value& a, const Value& b)
{
    const Number& dividend = a.AsNumber();
    const Number& divisor = b.AsNumber();
    // fmod would give NaN for a divisor of 0. For -7 and 3 it gives -1.
    return WithFinerDecimals(divisor.value == 0 ? 0 : std::fmod(dividend.value, divisor.value), dividend,
                             divisor);
}

Value Power(const Value& base, const Value& exponent)
{
    return std::pow(base.AsDouble(), exponent.AsDouble());
}

Value Negate(const Value& number)
{
    Number negated = number.AsNumber();
    negated.value = 0 - negated.value; // unlike the unary minus, never gives -0
    return negated;
}

int Compare(const Value& a, const Value& b)
{
    switch (a.Type()) {
    case ValueType::Text: return CompareText(a.AsText(), b.AsText());
    case ValueType::Date: return Order(a.AsDate(), b.AsDate());
    case ValueType::Logical: return Order(a.AsLogical(), b.AsLogical());
    default: return CompareNumbers(a.AsDouble(), b.AsDouble());
    }
}

int CompareLoosely(const Value& a, const Value& b)
{
    if (!a.IsText())
        return Compare(a, b);
    // "Smith" against "Sm" is compared as "Sm" and comes out even, while "Sm" against "Smith" is
    // not cut.
    return CompareText(QStringView(a.AsText()).left(b.AsText().size()), b.AsText());
}

bool Equals(const Value& a, const Value& b)
{
    // Not symmetric: "Smith" equals "Sm", but not the reverse. An empty right text equals every
    // text; it has its own test because Qt's startsWith treats null and empty strings differently.
    return a.IsText() && b.IsText() ? a.AsText().startsWith(QStringView(b.AsText())) || b.AsText().isEmpty()
                                    : EqualsExactly(a, b);
}

bool EqualsExactly(const Value& a, const Value& b)
{
    // Settled first, because Compare would read a NIL left operand as a number.
    if (a.IsNil() || b.IsNil())
        return a.IsNil() && b.IsNil();
    return a.IsText() ? a.AsText() == b.AsText() : Compare(a, b) == 0;
}

bool OccursWithin(const Value& part, const Value& whole)
{
    // Qt finds the empty text in every text, hence the second condition.
    return whole.AsText().contains(part.AsText()) && !part.AsText().isEmpty();
}

} // namespace tessaly
