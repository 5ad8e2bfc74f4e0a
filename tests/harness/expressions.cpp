/*
 * Compiles and evaluates expressions for tests, and reports a wrong value or an unexpected `Error`
 * as a failure that names the expression, so that the cases after it still run.
 */
#include "harness/expressions.h"

#include "platform/runtime/compiler.h"
#include "platform/runtime/error.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly {

// GoogleTest finds this by the namespace of its argument, so it must stay beside `Value`.
// Seventeen digits tell any two doubles apart.
void PrintTo(const Value& value, std::ostream* out)
{
    const QString text = value.IsNumber() ? QString::number(value.AsDouble(), 'g', 17)
                         : value.IsDate() ? DToS(value.AsDate())
                                          : value.ToText();
    *out << value.TypeLetter() << " \"" << text.toStdString() << '"';
}

namespace test {

Value Evaluate(const QString& expression)
{
    return Compile(expression)();
}

void ExpectValues(std::initializer_list<ExpressionCase> cases)
{
    for (const auto& [expression, expected] : cases)
        ExpectValue(expression, expected);
}

void ExpectValue(const QString& expression, const Value& expected)
{
    SCOPED_TRACE(expression.toStdString());
    try {
        const Value actual = Evaluate(expression);
        // The tolerance is relative: 2e-9 for an expected 2000, and none for an expected 0, which
        // must be met exactly.
        if (actual.IsNumber() && expected.IsNumber())
            EXPECT_NEAR(actual.AsDouble(), expected.AsDouble(), std::abs(expected.AsDouble()) * 1e-12);
        else
            EXPECT_EQ(actual, expected);
    } catch (const Error& error) {
        ADD_FAILURE() << error.what();
    }
}

void ExpectErrors(std::initializer_list<QString> expressions)
{
    for (const QString& expression : expressions)
        EXPECT_THROW(Evaluate(expression), Error) << expression.left(80).toStdString();
}

} // namespace test
} // namespace tessaly
