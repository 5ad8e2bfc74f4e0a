#pragma once

#include <QString>
#include <QStringView>

namespace tessaly {

/// No expression may build a longer text.
constexpr qsizetype maxTextLength = 8 * 1024 * 1024;

/// Answers `length`, or raises an error when it is above `maxTextLength`.
qsizetype CheckedLength(qsizetype length);

constexpr bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// Whether the text holds nothing but blanks, tabs and line breaks.
bool IsBlankText(QStringView text);

/// These remove blanks only; tabs and line breaks stay.
QStringView TrimLeadingBlanks(QStringView text);
QStringView TrimTrailingBlanks(QStringView text);
QStringView TrimBlanks(QStringView text);

/// These go character by character, so a text keeps its length, and a Windows-1252 text stays one.
QChar UpperCase(QChar character);
QString UpperCase(QStringView text);
QString LowerCase(QStringView text);

} // namespace tessaly
