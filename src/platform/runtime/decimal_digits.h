#pragma once

#include <array>
#include <cstdint>

namespace tessaly {

/// A finite number as decimal digits: the form in which it is rounded and printed.
class DecimalDigits {
public:
    /// Takes the 15 significant digits of `value` (all digits of a whole number that a double holds exactly).
    explicit DecimalDigits(double value);

    /// Rounds half away from zero.
    void Round(int decimals);

    /// Drops the fraction.
    void Truncate();

    /// False for a number that was rounded to zero.
    bool IsNegative() const { return negative_ && count_ > 0; }
    bool IsZero() const { return count_ == 0; }

    /// The number of digits before the point; 0 for a number below 1.
    int WholeDigits() const { return count_ > 0 && point_ > 0 ? point_ : 0; }

    /// The digit, as a character, that counts ten to the given power.
    char16_t Digit(int power) const
    {
        const int index = point_ - 1 - power;
        return index >= 0 && index < count_ ? static_cast<char16_t>(digits_.data()[index]) : u'0';
    }

    double ToDouble() const;

private:
    void Assign(std::uint64_t digits, int decimals);
    void Keep(int count);

    std::array<char, 20> digits_{}; ///< without leading and trailing zeros
    int count_ = 0;
    int point_ = 0; ///< the number is 0.digits times ten to this power
    bool negative_ = false;
};

} // namespace tessaly
