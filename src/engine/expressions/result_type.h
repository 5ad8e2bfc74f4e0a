#pragma once

#include <QString>

namespace tessaly {

class Value;

/// The types that the result of an expression may have. They combine with `|`.
enum class ResultTypeMask { Any = 0, Logical = 1, Numeric = 2, Date = 4, Text = 8 };

constexpr ResultTypeMask operator|(ResultTypeMask a, ResultTypeMask b)
{
    return static_cast<ResultTypeMask>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether the mask allows the value's type. Only `Any` allows NIL.
bool CheckValueType(ResultTypeMask allowed, const Value& value);

/// The message that names the allowed types.
QString TypeErrorMsg(ResultTypeMask allowed);

/// The display text of the field type N, C, D, L or M; any other letter is an unknown type.
QString TsConvertTypeToText(QChar fieldType);

} // namespace tessaly
