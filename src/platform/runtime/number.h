#pragma once

#include <QString>
#include <QStringView>

namespace tessaly {

/// A number with the layout that it takes as text when nothing else is asked for.
struct Number {
    static constexpr int maxWidth = 1024;
    static constexpr int maxDecimals = 15;

    double value = 0;
    int width = 0; ///< all places, the point included; 0 for the `digits` setting plus the decimals
    int decimals = 0;
};

/// Rounds half away from zero, going by the 15 significant decimal digits that a double holds, so that 1.005
/// becomes 1.01. Negative `decimals` round to tens, hundreds and so on.
double Round(double value, int decimals);

/// Cuts off the fraction, going by the same 15 digits, so that 4.35 * 100 becomes 435.
double Truncate(double value);

/// The rounded number right-aligned in `width` places, or all asterisks when it does not fit.
/// Raises an error for a width outside 1 to `Number::maxWidth`.
QString Str(double value, int width, int decimals = 0);

/// The number in its own width and decimals; wider when its digits need it.
QString Str(const Number& number);

/// The number that `text` begins with after any blanks, with the width and decimals it is written in; else 0.
/// Both the point and the current decimal separator start the fraction.
Number Val(QStringView text);

} // namespace tessaly
