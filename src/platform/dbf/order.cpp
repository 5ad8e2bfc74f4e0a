/*
 * Checks the type of a sought value for the orders, and prepares numbers for comparison:
 * SortableBits for their order, Significant for equality.
 */
#include "platform/dbf/order.h"

#include "platform/dbf/file_error.h"
#include "platform/runtime/decimal_digits.h"

#include <bit>
#include <cmath>

namespace tessaly {

void Order::RequireKeyType(ValueType keyType, const Value& key) const
{
    if (key.Type() != keyType)
        RaiseFileError(info_.file, QString("can't be searched for a value of type %1, because its key is %2")
                                       .arg(QString(QLatin1Char(key.TypeLetter())), info_.keyText));
}

std::uint64_t SortableBits(double number)
{
    constexpr std::uint64_t sign = std::uint64_t{1} << 63;
    const auto bits = std::bit_cast<std::uint64_t>(number);
    // Thus -2 gives 0x3FFF..., -1 gives 0x400F..., 0 gives 0x8000... and 1 gives 0xBFF0...; -0.0
    // is not below 0, so it gives the same as 0.
    return number < 0 ? ~bits : bits | sign;
}

double Significant(double number)
{
    return std::isfinite(number) && number != std::trunc(number) ? DecimalDigits(number).ToDouble() : number;
}

} // namespace tessaly
