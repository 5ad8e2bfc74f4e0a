/*
 * Checks rounding and printing of numbers against integer arithmetic on random decimal digits, and
 * then at the limits of a double.
 */
#include "platform/runtime/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace tessaly::test {
namespace {

TEST(Numbers, RoundAsIntegerArithmeticOnTheirDecimalDigitsDoes)
{
    std::mt19937_64 random(1);
    for (int round = 0; round < 20'000; ++round) {
        const int decimals = static_cast<int>(random() % 7) + 2;
        const auto limit = static_cast<std::uint64_t>(std::pow(10, random() % 14 + 1));
        const std::uint64_t digits = random() % limit / 5 * 5; // every other one ends in a 5
        const double value = static_cast<double>(digits) / std::pow(10, decimals);

        // Adding 5 before dropping the last digit rounds halves up: 125 with 2 decimals is 1.25
        // and gives 13, then 1.3. The zeros leave a digit before the point: 5 with 3 decimals
        // gives 001, then 0.01.
        QString expected = QString::number((digits + 5) / 10).rightJustified(decimals, '0');
        expected.insert(expected.size() - decimals + 1, '.');
        ASSERT_EQ(Str(value, 30, decimals - 1).trimmed(), expected) << digits;
        ASSERT_EQ(Round(-value, decimals - 1), -expected.toDouble()) << digits;
    }
}

TEST(Numbers, PrintTheExtremesOfADouble)
{
    EXPECT_EQ(Str(Number{1e20}), "100000000000000000000");
    EXPECT_EQ(Str(Number{9007199254740991}), "9007199254740991");
    EXPECT_EQ(Str(5e-324, 4, 2), "0.00");
    // A minus sign and 309 digits, none cut off.
    EXPECT_EQ(Str(Number{-1.7976931348623157e308}).size(), 310);
}

} // namespace
} // namespace tessaly::test
