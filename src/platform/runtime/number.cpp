/*
 * Converts numbers to text and back, and rounds them by their decimal digits. Printing rounds
 * first, then measures with PlacesNeeded, then writes with RightAligned; the last two must agree
 * on the places a number takes. Val records the width and decimals it has read, so that Str can
 * print the number in the same layout. Infinities and NaN are sorted out before DecimalDigits,
 * which takes finite numbers only.
 */
#include "platform/runtime/number.h"

#include "platform/runtime/decimal_digits.h"
#include "platform/runtime/error.h"
#include "platform/runtime/runtime_settings.h"
#include "platform/runtime/text_rules.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tessaly {

namespace {

/// Further from the point than any digit of a double.
constexpr int farthestPlace = 400;

int PlacesAfterWholeDigits(int decimals)
{
    return decimals > 0 ? decimals + 1 : 0;
}

int PlacesNeeded(const DecimalDigits& digits, int decimals)
{
    // A number below 1 still takes one place for its leading 0. -12.5 with 2 decimals needs 1 + 2
    // + 3 = 6 places, as "-12.50". Measure after rounding, which can add a digit: 9.99 becomes
    // 10.0.
    return (digits.IsNegative() ? 1 : 0) + std::max(digits.WholeDigits(), 1) +
           PlacesAfterWholeDigits(decimals);
}

DecimalDigits Rounded(double value, int decimals)
{
    DecimalDigits digits(value);
    // The limits keep the sum of point and decimals in DecimalDigits::Round from overflowing for
    // extreme arguments.
    digits.Round(std::clamp(decimals, -farthestPlace, farthestPlace));
    return digits;
}

QString RightAligned(const DecimalDigits& digits, int width, int decimals)
{
    QString text(width, u' ');
    // The width must be at least PlacesNeeded, or writing would start before the text. Both
    // callers see to that.
    QChar* place = text.data() + width - PlacesNeeded(digits, decimals);
    if (digits.IsNegative())
        *place++ = u'-';
    for (int power = std::max(digits.WholeDigits(), 1) - 1; power >= -decimals; --power) {
        if (power == -1)
            *place++ = RuntimeSettings().decimalSeparator;
        *place++ = digits.Digit(power);
    }
    return text;
}

} // namespace

double Round(double value, int decimals)
{
    return std::isfinite(value) ? Rounded(value, decimals).ToDouble() : value;
}

double Truncate(double value)
{
    // Whole numbers return untouched, since those above 2^53 would lose digits beyond the
    // fifteenth.
    if (!std::isfinite(value) || value == std::trunc(value))
        return value;
    DecimalDigits digits(value);
    digits.Truncate();
    return digits.ToDouble();
}

QString Str(double value, int width, int decimals)
{
    if (width < 1 || width > Number::maxWidth)
        throw Error(QStringLiteral("A number cannot be %1 characters wide.").arg(width));
    decimals = std::clamp(decimals, 0, width);
    if (std::isfinite(value)) {
        const DecimalDigits digits = Rounded(value, decimals);
        if (PlacesNeeded(digits, decimals) <= width)
            return RightAligned(digits, width, decimals);
    }
    return {width, u'*'};
}

QString Str(const Number& number)
{
    const int decimals = std::clamp(number.decimals, 0, Number::maxWidth);
    const int width = number.width > 0 ? std::min(number.width, Number::maxWidth)
                                       : RuntimeSettings().digits + PlacesAfterWholeDigits(decimals);
    if (!std::isfinite(number.value))
        return {width, u'*'};
    const DecimalDigits digits = Rounded(number.value, decimals);
    // Unlike the overload with a fixed width, this one widens the text when the number does not
    // fit.
    return RightAligned(digits, std::max(width, PlacesNeeded(digits, decimals)), decimals);
}

Number Val(QStringView text)
{
    auto next = std::find_if_not(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
    // Collects the digits with a plain '.', whichever separator the text uses, because from_chars
    // knows no other.
    QVarLengthArray<char, 32> written;
    const auto takeDigits = [&] {
        const auto first = next;
        for (; next != text.end() && IsAsciiDigit(*next); ++next)
            written.append(next->toLatin1());
        return next - first;
    };
    const auto take = [&](QChar c) { return next != text.end() && *next == c ? (++next, true) : false; };

    const bool negative = take(u'-');
    if (!negative)
        take(u'+');
    takeDigits();
    Number number;
    if (take(u'.') || take(RuntimeSettings().decimalSeparator)) {
        written.append('.');
        number.decimals = static_cast<int>(std::min<qsizetype>(takeDigits(), Number::maxDecimals));
    }
    // Leading blanks and the sign count towards the width: "  -1.50" gives width 7 and 2 decimals.
    number.width = static_cast<int>(std::min<qsizetype>(next - text.begin(), Number::maxWidth));
    // Without any digits from_chars leaves the value at its initial 0.
    if (std::from_chars(written.cbegin(), written.cend(), number.value).ec ==
        std::errc::result_out_of_range) {
        // Too small a fraction is 0; too many whole digits must not be.
        const auto point = std::find(written.cbegin(), written.cend(), '.');
        const bool whole = std::any_of(written.cbegin(), point, [](char digit) { return digit != '0'; });
        number.value = whole ? HUGE_VAL : 0.0;
    }
    if (negative && number.value != 0)
        number.value = -number.value;
    return number;
}

} // namespace tessaly
