/*
 * Reads a formatted text back into a value by undoing what `Transform` did for the type asked for.
 * It parses the same picture and uses the current runtime settings, so a text has to be read under
 * the separators and date format it was printed with. Numbers first lose their appended marks and
 * are then matched against the template.
 */
#include "platform/runtime/parsed_picture.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>

namespace tessaly {

namespace {

bool ChopMark(QStringView& text, QStringView mark)
{
    if (!text.endsWith(mark))
        return false;
    text.chop(mark.size());
    return true;
}

/// Removes what the picture's functions appended to a number; true when that says it is negative.
bool ChopSignMarks(QStringView& text, const ParsedPicture& picture)
{
    text = TrimTrailingBlanks(text);
    if (picture.credit)
        ChopMark(text, ParsedPicture::creditMark);
    // `FormatNumber` appends DB behind the closing bracket, so DB has to come off first.
    const bool debit = picture.debit && ChopMark(text, ParsedPicture::debitMark);
    // A ")" of the template itself is no sign; one more than the template has is taken for the one
    // that @( or @) appended.
    const bool hasOwnBracket = text.count(u')') > picture.mask.count(u')');
    const bool bracketed = picture.brackets && hasOwnBracket && ChopMark(text, u")");
    text = TrimTrailingBlanks(text);
    return debit || bracketed;
}

bool IsNumberLiteral(QChar place)
{
    return !ParsedPicture::IsDigitPlace(place) && place != u'.' && place != u',';
}

Value UnformatNumber(QStringView text, const ParsedPicture& picture)
{
    bool negative = ChopSignMarks(text, picture);

    // Matched from the right, the template tells its own dashes and digits from those of the number.
    const QStringView mask = TrimTrailingBlanks(picture.mask);
    // Negative when an opening bracket was put in front and made the text longer; that bracket
    // then has no template character to match.
    const qsizetype offset = mask.size() - text.size();
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar shown = text[i];
        if (i + offset >= 0 && mask[i + offset] == shown && IsNumberLiteral(shown))
            continue;
        // What fits none of these cases is dropped, thousands separators among them: "1.234,50"
        // under @E becomes "1234.50".
        if (IsAsciiDigit(shown))
            plain.append(shown);
        else if (shown == picture.Point() && !plain.contains(u'.'))
            plain.append(u'.');
        else if (shown == u'-')
            negative = true;
    }

    // Stars without a digit mean an overflow; in "**12" they are filler.
    if (text.contains(u'*') && std::ranges::none_of(plain, IsAsciiDigit))
        return {};
    const Number size = Val(plain);
    // Subtracting from 0 keeps a negative zero out of the result.
    return Number{negative ? 0 - size.value : size.value, 0, size.decimals};
}

// Without @R literals took the place of characters of the value, so there is nothing to take out.
QString UnformatText(QStringView text, const ParsedPicture& picture)
{
    if (!picture.insertsLiterals || picture.mask.isEmpty())
        return text.toString();
    QString plain;
    for (qsizetype i = 0; i < std::min(text.size(), picture.mask.size()); ++i) {
        if (ParsedPicture::IsTextPlace(picture.mask[i]))
            plain.append(text[i]);
    }
    return plain;
}

} // namespace

Value Unformat(QStringView text, QStringView picture, char type)
{
    const ParsedPicture parsed(picture);
    switch (type) {
    case 'N': return UnformatNumber(text, parsed);
    case 'D': return CToD(text, parsed.DateFormat());
    // Compared with what true would print, so other text reads as false and not as NIL.
    case 'L': return TrimBlanks(text) == TrimBlanks(Transform(true, picture));
    case 'C': return UnformatText(text, parsed);
    default: return {};
    }
}

} // namespace tessaly
