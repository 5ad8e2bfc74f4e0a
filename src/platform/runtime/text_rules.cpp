/*
 * Holds the runtime's text helpers: a length limit, a blankness test, blank trimming and case
 * mapping. Trimming narrows a view and copies nothing, so its result is valid only as long as the
 * characters it was given. Case mapping builds a new string.
 */
#include "platform/runtime/text_rules.h"

#include "platform/runtime/error.h"

#include <algorithm>

namespace tessaly {

namespace {

template <class Mapping>
QString Mapped(QStringView text, Mapping mapping)
{
    // The buffer starts without content; the transform fills all of it, since both ranges have the
    // same length.
    QString mapped(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), mapped.begin(), mapping);
    return mapped;
}

} // namespace

qsizetype CheckedLength(qsizetype length)
{
    if (length > maxTextLength)
        throw Error(QStringLiteral("A text of %1 characters is too long.").arg(length));
    return length;
}

bool IsBlankText(QStringView text)
{
    // An empty text counts as blank.
    return std::ranges::all_of(text,
                               [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; });
}

QStringView TrimLeadingBlanks(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    return text;
}

QStringView TrimTrailingBlanks(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QStringView TrimBlanks(QStringView text)
{
    return TrimLeadingBlanks(TrimTrailingBlanks(text));
}

QChar UpperCase(QChar character)
{
    // The capitals of these two, U+039C and U+0191, lie outside Windows-1252, so both signs stay
    // as they are.
    constexpr char16_t microSign = u'\u00B5';
    constexpr char16_t florinSign = u'\u0192';
    return character == microSign || character == florinSign ? character : character.toUpper();
}

QString UpperCase(QStringView text)
{
    return Mapped(text, [](QChar c) { return UpperCase(c); });
}

QString LowerCase(QStringView text)
{
    return Mapped(text, [](QChar c) { return c.toLower(); });
}

} // namespace tessaly
