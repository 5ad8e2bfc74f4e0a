#pragma once

#include "platform/runtime/value.h"

#include <QString>
#include <QStringView>

namespace tessaly {

/// Formats a value with a picture such as "@Z 9,999.99". In a picture "." always stands for the decimal and
/// "," for the thousands separator, whatever the settings print for them. An empty picture gives
/// `Value::ToText`, and NIL gives the empty text.
QString Transform(const Value& value, QStringView picture);

/// The inverse of `Transform`: the value of the type with the letter `type` (N, D, L or C) that `text` shows
/// under `picture`. What formatting has cut off stays lost; a number that overflowed its picture gives NIL.
Value Unformat(QStringView text, QStringView picture, char type);

} // namespace tessaly
