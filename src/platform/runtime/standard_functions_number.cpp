/*
 * Registers the arithmetic functions. Some hand back an argument as it came, with its own width
 * and decimals, as Abs, Min and Max do; others make a new number. Rand alone keeps state between
 * calls: its generator and the last positive seed.
 */
#include "platform/runtime/functions.h"
#include "platform/runtime/operators.h"
#include "platform/runtime/standard_functions.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace tessaly {

namespace {

Value Abs(Arguments a)
{
    return a[0].AsDouble() < 0 ? Negate(a[0]) : a[0];
}

Value Int(Arguments a)
{
    return Number{Truncate(a[0].AsDouble())};
}

Value Rounded(Arguments a)
{
    const int decimals = a.IntOr(1, 0);
    // A count below 0 cannot be a number of decimals to show, so the result then has 0.
    return Number{Round(a[0].AsDouble(), decimals), 0, std::clamp(decimals, 0, Number::maxDecimals)};
}

/// Unlike the operator %, gives the divisor's sign.
Value Mod(Arguments a)
{
    const Value remainder = Remainder(a[0], a[1]);
    // -7 and 3 leave -1, which becomes -1 + 3 = 2. A remainder of 0 has no sign to correct: 6 and
    // -3 would otherwise give -3.
    const bool signsDiffer = !remainder.IsEmpty() && (remainder.AsDouble() < 0) != (a[1].AsDouble() < 0);
    return signsDiffer ? Add(remainder, a[1]) : remainder;
}

int CompareNumbersOrDates(const Value& a, const Value& b)
{
    return a.IsDate() ? Compare(a, b) : Compare(a.AsNumber(), b);
}

/// A positive seed starts a repeatable sequence, which goes on for as long as the same seed is given.
Value Rand(Arguments a)
{
    static std::mt19937 generator(std::random_device{}());
    static int lastSeed = 0;
    const int seed = a.IntOr(0, 0);
    // The seed is remembered only when it is positive, so a call without one does not restart the
    // sequence: Rand(5), Rand(), Rand(5) draws three successive numbers.
    if (seed > 0 && seed != std::exchange(lastSeed, seed))
        generator.seed(static_cast<unsigned>(seed));
    return std::uniform_real_distribution<double>()(generator);
}

} // namespace

void RegisterNumberFunctions()
{
    RegisterFunction("Abs", 1, 1, Abs);
    RegisterFunction("Int", 1, 1, Int);
    RegisterFunction("Integer", 1, 1, Int);
    RegisterFunction("Round", 1, 2, Rounded);
    RegisterFunction("Mod", 2, 2, Mod);
    // Of two equal arguments, Min and Max both give the first.
    RegisterFunction("Min", 2, 2,
                     [](Arguments a) { return a[CompareNumbersOrDates(a[0], a[1]) <= 0 ? 0 : 1]; });
    RegisterFunction("Max", 2, 2,
                     [](Arguments a) { return a[CompareNumbersOrDates(a[0], a[1]) >= 0 ? 0 : 1]; });
    // A negative number counts as 0 rather than giving NaN.
    RegisterFunction("SqRt", 1, 1, [](Arguments a) { return std::sqrt(std::max(a[0].AsDouble(), 0.0)); });
    RegisterFunction("Exp", 1, 1, [](Arguments a) { return std::exp(a[0].AsDouble()); });
    RegisterFunction("Log", 1, 1, [](Arguments a) { return std::log(a[0].AsDouble()); });
    RegisterFunction("Rand", 0, 1, Rand);
}

} // namespace tessaly
