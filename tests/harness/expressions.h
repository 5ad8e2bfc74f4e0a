#pragma once

#include "platform/runtime/value.h"

#include <QString>

#include <initializer_list>
#include <ostream>

namespace tessaly {

/// Lets failed expectations show values.
void PrintTo(const Value& value, std::ostream* out);

namespace test {

/// Compiles an expression that names no fields, and evaluates it unprotected.
Value Evaluate(const QString& expression);

struct ExpressionCase {
    const char* expression;
    Value expected;
};

/// Expects each expression to give its value; numbers may differ in their last bits.
void ExpectValues(std::initializer_list<ExpressionCase> cases);
void ExpectValue(const QString& expression, const Value& expected);

/// Expects each expression to raise an error, when it is compiled or when it is evaluated.
void ExpectErrors(std::initializer_list<QString> expressions);

} // namespace test
} // namespace tessaly
