#include "platform/runtime/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tessaly {

namespace {

constexpr int significantDigits = 15;
constexpr double largestExactWhole = 9'007'199'254'740'992.0; // 2^53

} // namespace

DecimalDigits::DecimalDigits(double value) : negative_(value < 0)
{
    const double size = std::abs(value);
    if (size <= largestExactWhole && size == std::trunc(size)) {
        Assign(static_cast<std::uint64_t>(size), 0);
        return;
    }

    // Nearly every figure in a report is the double nearest to a short decimal, which a division confirms.
    constexpr int shortDecimals = 4;
    constexpr double shortScale = 1e4;
    // Below 1e15 the scaled value has at most 15 digits. For 12.5 it is 125000 with 4 decimals,
    // which Assign stores as the digits 125 with the point after the second.
    if (const double scaled = std::round(size * shortScale); scaled < 1e15 && scaled / shortScale == size) {
        Assign(static_cast<std::uint64_t>(scaled), shortDecimals);
        return;
    }

    std::array<char, 32> buffer{}; // d.dddddddddddddde+dd
    char* const text = buffer.data();
    const char* const end =
        std::to_chars(text, text + buffer.size(), size, std::chars_format::scientific, significantDigits - 1)
            .ptr;
    digits_[0] = text[0];
    std::copy_n(text + 2, significantDigits - 1, digits_.begin() + 1);
    const char* const exponentSign = text + significantDigits + 2;
    int exponent = 0;
    // from_chars accepts no plus sign, so parsing starts behind the sign, which is applied by
    // hand.
    std::from_chars(exponentSign + 1, end, exponent);
    point_ = (*exponentSign == '-' ? -exponent : exponent) + 1;
    Keep(significantDigits);
}

void DecimalDigits::Round(int decimals)
{
    // Index of the first digit to drop. 1.005 is 1005 with the point at 1, so two decimals keep 3
    // digits, and the 5 behind them turns 100 into 101, that is 1.01.
    const int kept = point_ + decimals;
    if (kept >= count_)
        return;
    char* const digits = digits_.data();
    if (kept < 0 || digits[kept] < '5') {
        Keep(kept);
        return;
    }

    count_ = kept;
    // Nines that carry become trailing zeros and are dropped. 9.99 to one decimal loses both kept
    // nines, becomes a single 1 and moves the point from 1 to 2, giving 10.
    while (count_ > 0 && digits[count_ - 1] == '9')
        --count_;
    if (count_ > 0) {
        ++digits[count_ - 1];
    } else {
        digits[count_++] = '1';
        ++point_;
    }
}

void DecimalDigits::Truncate()
{
    Keep(std::min(point_, count_));
}

double DecimalDigits::ToDouble() const
{
    if (IsZero())
        return 0;
    std::array<char, 32> text{};
    char* end = std::copy_n(digits_.begin(), count_, text.data());
    *end++ = 'e';
    end = std::to_chars(end, text.data() + text.size(), point_ - count_).ptr;
    double size = std::numeric_limits<double>::max(); // stays when rounding has left the range of a double
    std::from_chars(text.data(), end, size);
    return negative_ ? -size : size;
}

void DecimalDigits::Assign(std::uint64_t digits, int decimals)
{
    char* const first = digits_.data();
    const auto count = static_cast<int>(std::to_chars(first, first + digits_.size(), digits).ptr - first);
    point_ = count - decimals;
    Keep(count);
}

void DecimalDigits::Keep(int count)
{
    count_ = std::max(count, 0);
    while (count_ > 0 && digits_.data()[count_ - 1] == '0')
        --count_;
}

} // namespace tessaly
