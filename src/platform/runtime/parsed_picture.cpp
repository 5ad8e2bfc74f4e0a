/*
 * Splits a picture at its first blank into function letters and a template, once, in the
 * constructor; formatting and unformatting then read the resulting flags. Separators and date
 * format are not stored but worked out from the runtime settings at each call, so a change of
 * settings shows at once.
 */
#include "platform/runtime/parsed_picture.h"

#include "platform/runtime/runtime_settings.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>

namespace tessaly {

ParsedPicture::ParsedPicture(QStringView picture) : mask(picture)
{
    if (!picture.startsWith(u'@'))
        return;
    // Without a blank the search stops at the end of the picture, which leaves an empty template:
    // "@Z" is all functions.
    const auto blank = std::find(picture.begin(), picture.end(), u' ');
    mask = QStringView(blank, picture.end()).mid(1);

    bool inLength = false;
    for (const QChar letter : QStringView(picture.begin(), blank)) {
        if (inLength && IsAsciiDigit(letter)) {
            // Capped at each digit, so a long run of digits cannot overflow. "@S12" goes from 1 to
            // 1 * 10 + 2 = 12.
            maxLength = std::min(maxLength * 10 + letter.digitValue(), maxTextLength);
            continue;
        }
        inLength = false;
        switch (UpperCase(letter).unicode()) {
        case u'!': upperCase = true; break;
        case u'R': insertsLiterals = true; break;
        case u'E': european = true; break;
        case u'(': brackets = true; break;
        case u')': brackets = closeBrackets = true; break;
        case u'X': debit = true; break;
        case u'C': credit = true; break;
        case u'Z': blankZero = true; break;
        case u'B': leftAligned = true; break;
        case u'S': inLength = true; break;
        default: break; // @D asks for what dates do anyway; other letters concern input, not printing.
        }
    }
}

QChar ParsedPicture::Point() const
{
    return european ? QChar(u',') : RuntimeSettings().decimalSeparator;
}

QChar ParsedPicture::Comma() const
{
    return european ? QChar(u'.') : RuntimeSettings().ThousandsSeparator();
}

QString ParsedPicture::DateFormat() const
{
    const QString& format = RuntimeSettings().dateFormat;
    if (!european || format.indexOf(u'D') < format.indexOf(u'M'))
        return format;
    const auto sign = std::ranges::find_if_not(format, [](QChar c) { return c.isLetter(); });
    const QString separator = sign != format.end() ? QString(*sign) : QString();
    // MM/DD/YYYY becomes DD/MM/YYYY and YYYY-MM-DD becomes DD-MM-YYYY; the year keeps its number
    // of letters.
    return QStringLiteral("DD%1MM%1%2").arg(separator, QString(format.count(u'Y'), u'Y'));
}

} // namespace tessaly
