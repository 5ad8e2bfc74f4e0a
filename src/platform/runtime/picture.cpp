/*
 * Turns a value into text under a picture. `Transform` parses the picture, `Format` picks a
 * formatter by the value's type, and alignment and cutting to length come last. Numbers take the
 * longest way: a trace is removed, the digits are printed without a point and dealt to the
 * template's digit places from left to right, and then brackets, marks and blanking are applied.
 * `Unformat` takes the marks off in the reverse order, so the two have to change together.
 */
#include "platform/runtime/picture.h"

#include "platform/runtime/parsed_picture.h"
#include "platform/runtime/runtime_settings.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

/// The template that shows a number in its own width and decimals.
QString OwnMask(const Number& number)
{
    // Blanks and a minus become places too, so the number fits its own template again: "-1.50"
    // gives "99.99".
    QString mask = Str(number);
    for (QChar& place : mask)
        place = place == RuntimeSettings().decimalSeparator ? u'.' : u'9';
    return mask;
}

/// The characters of the number, one for each digit place of the template.
QString DigitsFor(double value, QStringView mask)
{
    const auto point = std::find(mask.begin(), mask.end(), u'.');
    const auto whole = static_cast<int>(std::count_if(mask.begin(), point, ParsedPicture::IsDigitPlace));
    const auto decimals = static_cast<int>(std::count_if(point, mask.end(), ParsedPicture::IsDigitPlace));
    if (decimals == 0)
        return whole > 0 ? Str(value, whole) : QString();
    // The separator stands at index `whole`, and removing it leaves one character for each place:
    // 12.5 in "999.99" is " 12.50" and then " 1250".
    if (whole > 0)
        return std::move(Str(value, whole + 1 + decimals, decimals).remove(whole, 1));

    // A template such as ".99" has no place for the zero of a fraction, and needs none.
    const QString fraction = Str(value, 2 + decimals, decimals);
    // In ".99", 0.25 prints as "0.25" and gives "25"; 1.5 prints as "1.50", has no place for its 1
    // and gives "**".
    return fraction.front() == u'0' ? fraction.right(decimals) : QString(decimals, u'*');
}

/// What a digit place shows when no digit reaches it.
QChar Filler(QChar place)
{
    return place == u'$' || place == u'*' ? place : QChar(u' ');
}

// Walks the template with a pointer into the digits that moves on at digit places alone. It stays
// in bounds because `DigitsFor` counts its places with the same test.
QString DealDigits(double value, QStringView mask, const ParsedPicture& picture)
{
    const QString digits = DigitsFor(value, mask);
    const QChar* digit = digits.begin();
    QString text = mask.toString();
    QChar* const shown = text.data();
    bool pastPoint = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (ParsedPicture::IsDigitPlace(mask[i])) {
            shown[i] = *digit == u' ' ? Filler(mask[i]) : *digit;
            ++digit;
        } else if (mask[i] == u'.' && (!pastPoint || picture.european)) {
            shown[i] = picture.Point();
            pastPoint = true;
        } else if (mask[i] == u',') {
            // A comma with no digit before it repeats what stands there, such as a blank or a
            // star. A minus moves up to the figure instead: -123 in "9,999" is first "-,123" and
            // then " -123".
            const QChar left = i > 0 ? shown[i - 1] : QChar(u' ');
            shown[i] = IsAsciiDigit(left) ? picture.Comma() : left;
            if (left == u'-')
                shown[i - 1] = Filler(mask[i - 1]);
        }
    }
    return text;
}

// The opening bracket takes the place of a blank, a filler or a leading zero where there is one,
// so that the closing bracket alone adds to the width: "  12" becomes "( 12)" with @( and " (12)"
// with @).
void PutInBrackets(QString& text, const ParsedPicture& picture)
{
    const qsizetype blanks = text.size() - TrimLeadingBlanks(text).size();
    if (text.isEmpty() || (text.front() >= u'1' && text.front() <= u'9') || text.front() == picture.Point())
        text.prepend(u'('); // rather than change the figure
    else
        text[picture.closeBrackets && blanks > 0 ? blanks - 1 : 0] = u'(';
    text.append(u')');
}

/// Sums that should come to 0 often miss it by a trace, which must not earn them a sign or escape @Z.
double WithoutTrace(double value, QStringView mask)
{
    constexpr double trace = 1e-9;
    const bool tiny = value != 0 && std::abs(value) < trace;
    // The absolute value is tried, since a minus could need a place that the template lacks.
    // -1e-12 shows as zeros in "999.99" and becomes 0; a template with enough decimals to show it
    // keeps it.
    return tiny && Val(DigitsFor(std::abs(value), mask)).value == 0 ? 0 : value;
}

QString FormatNumber(double number, QStringView mask, const ParsedPicture& picture)
{
    const double value = WithoutTrace(number, mask);
    // Brackets and DB already say that the number is negative, so it is dealt without its minus,
    // which frees a place.
    const bool marksNegative = value < 0 && (picture.brackets || picture.debit);
    QString text = DealDigits(marksNegative ? -value : value, mask, picture);
    if (value < 0 && picture.brackets)
        PutInBrackets(text, picture);
    if (value < 0 && picture.debit)
        text.append(ParsedPicture::debitMark);
    if (value > 0 && picture.credit)
        text.append(ParsedPicture::creditMark);
    // Tests the value and not its text: 0.001 in "9.99" is not blanked, although it shows as zero.
    if (value == 0 && picture.blankZero)
        text.fill(u' ');
    return text;
}

QString FormatNumber(const Number& number, const ParsedPicture& picture)
{
    if (picture.mask.isEmpty())
        return FormatNumber(number.value, OwnMask(number), picture);
    return FormatNumber(number.value, picture.mask, picture);
}

QString FormatText(const QString& value, const ParsedPicture& picture)
{
    if (picture.mask.isEmpty())
        return picture.upperCase ? UpperCase(value) : value;

    // Without @R a literal hides a character of the value, and the text gets no longer than the
    // value: "12345" in "99-999" gives "12-45". With @R literals are inserted, which gives
    // "12-345".
    QString text = (picture.insertsLiterals ? picture.mask : picture.mask.left(value.size())).toString();
    qsizetype next = 0;
    for (QChar& place : text) {
        if (ParsedPicture::IsTextPlace(place)) {
            const QChar character = next < value.size() ? value[next++] : QChar(u' ');
            place = picture.upperCase || place == u'!' ? UpperCase(character) : character;
        } else if (!picture.insertsLiterals) {
            ++next;
        }
    }
    return text;
}

QString FormatLogical(bool value, const ParsedPicture& picture)
{
    const QChar trueOrFalse = value ? u'T' : u'F';
    const auto isPlace = [](QChar c) { return c == u'Y' || c == u'y' || c == u'L' || c == u'l'; };
    const auto place = std::ranges::find_if(picture.mask, isPlace);
    if (place == picture.mask.end())
        return trueOrFalse;

    const QChar letter = UpperCase(*place) == u'Y' ? QChar(value ? u'Y' : u'N') : trueOrFalse;
    // Without @R the rest of the template is dropped and one letter is left.
    if (!picture.insertsLiterals)
        return letter;
    return picture.mask.toString().replace(place - picture.mask.begin(), 1, letter);
}

QString FormatDate(Date date, const ParsedPicture& picture)
{
    QString text = DToC(date, picture.DateFormat());
    if (date.IsEmpty() && picture.blankZero)
        text.fill(u' ');
    return text;
}

QString Format(const Value& value, const ParsedPicture& picture)
{
    switch (value.Type()) {
    case ValueType::Number: return FormatNumber(value.AsNumber(), picture);
    case ValueType::Text: return FormatText(value.AsText(), picture);
    case ValueType::Date: return FormatDate(value.AsDate(), picture);
    case ValueType::Logical: return FormatLogical(value.AsLogical(), picture);
    default: return value.ToText();
    }
}

} // namespace

QString Transform(const Value& value, QStringView picture)
{
    if (picture.isEmpty())
        return value.ToText();

    const ParsedPicture parsed(picture);
    QString text = Format(value, parsed);
    // The blanks go to the end before the text is cut, so that @BS2 shows the 12 of "   12" rather
    // than two blanks.
    if (parsed.leftAligned && text.startsWith(u' ')) {
        const qsizetype blanks = text.size() - TrimLeadingBlanks(text).size();
        std::rotate(text.begin(), text.begin() + blanks, text.end());
    }
    if (parsed.maxLength > 0)
        text.truncate(parsed.maxLength);
    return text;
}

} // namespace tessaly
