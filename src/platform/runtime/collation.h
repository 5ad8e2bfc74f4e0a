#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace tessaly {

/// Negative, 0 or positive as `a` sorts before, with or after `b` in the current collation. Only identical
/// texts are equal.
int CompareText(QStringView a, QStringView b);

/// The character's place in byte order, which is the order of index keys: its Windows-1252 byte, or its own
/// code when it has none.
char16_t ByteOrderWeight(QChar character);

/// Bytes that sort, as unsigned bytes, exactly as the text does in the current collation. No key is the start
/// of another, so keys may be joined, and complemented for a descending order.
QByteArray CollationKey(QStringView text);

/// The text with each Windows-1252 byte b replaced by (256 - b) mod 256, so that its bytes sort the other
/// way.
QString Descend(QStringView text);

} // namespace tessaly
