#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The character set of report files and tables. All 256 bytes map both ways, the five unassigned ones to the
// control characters of the same code, so any bytes survive a trip through a text.

namespace tessaly {

QChar FromWindows1252(char byte);
QString FromWindows1252(QByteArrayView bytes);

/// The byte for a character; nothing when the set lacks it.
std::optional<char> ToWindows1252(QChar character);

/// One byte for each character, "?" for those that the set lacks.
QByteArray ToWindows1252(QStringView text);

/// Whether `ToWindows1252` loses nothing of the text.
bool FitsWindows1252(QStringView text);

} // namespace tessaly
