/*
 * Registers the functions that cut, search, pad and change texts. Positions count from 1 in
 * expressions but from 0 in Qt, so the functions convert between the two. `Clipped` brings counts
 * and positions into the text, because the slicing of `QStringView` requires them to be in range.
 * Where a result can outgrow its input, `CheckedLength` watches the size.
 */
#include "platform/runtime/functions.h"
#include "platform/runtime/standard_functions.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>
#include <limits>

namespace tessaly {

namespace {

// Stands for a count that was not given.
constexpr int unlimited = std::numeric_limits<int>::max();

/// A count of characters within `text`.
qsizetype Clipped(qsizetype count, QStringView text)
{
    return std::clamp<qsizetype>(count, 0, text.size());
}

Value Left(Arguments a)
{
    const QString& text = a[0].AsText();
    return text.left(Clipped(a[1].AsInt(), text));
}

Value Right(Arguments a)
{
    const QString& text = a[0].AsText();
    return text.right(Clipped(a[1].AsInt(), text));
}

Value SubStr(Arguments a)
{
    const QStringView text = a[0].AsText();
    const qsizetype start = a[1].AsInt();
    // Position 1 is index 0, and negative positions count from the end: -2 in "abcde" is 5 - 2 = 3
    // and gives "de". Position 0, and those too far to the left, clip to the start.
    const QStringView rest = text.sliced(Clipped(start < 0 ? text.size() + start : start - 1, text));
    return rest.first(Clipped(a.IntOr(2, unlimited), rest)).toString();
}

// Keeps what is before the position and what follows the deleted characters: "abcdef" with 2, 3
// and "X" keeps "a" and "ef" and gives "aXef". A position past the end appends.
Value Stuff(Arguments a)
{
    const QStringView text = a[0].AsText();
    const QStringView head = text.first(Clipped(qsizetype{a[1].AsInt()} - 1, text));
    QStringView tail = text.sliced(head.size());
    tail = tail.sliced(Clipped(a[2].AsInt(), tail));
    const QString& inserted = a[3].AsText();
    CheckedLength(head.size() + inserted.size() + tail.size());
    return head.toString().append(inserted).append(tail);
}

Value StrTran(Arguments a)
{
    QStringView rest = a[0].AsText();
    const QString& sought = a[1].AsText();
    const QString replacement = a.TextOr(2, {});
    // The fourth argument is the first match to replace, and the fifth is how many. "aaa" with
    // "a", "b", 2 and 1 skips one match, replaces one and gives "aba".
    int toSkip = std::max(a.IntOr(3, 1), 1) - 1;
    int toReplace = a.IntOr(4, unlimited);
    // An empty text is found at index 0 and would not shorten the rest, so the loop below would
    // make no headway.
    if (sought.isEmpty())
        return a[0];

    QString result;
    for (qsizetype found = 0; toReplace > 0 && (found = rest.indexOf(sought)) >= 0;) {
        const bool skipped = toSkip > 0;
        --(skipped ? toSkip : toReplace);
        result.append(rest.first(found)).append(skipped ? sought : replacement);
        // The search goes on behind the match, so replacements are not searched themselves.
        rest = rest.sliced(found + sought.size());
        CheckedLength(result.size());
    }
    return result.append(rest);
}

Value Replicate(Arguments a)
{
    const QString& text = a[0].AsText();
    const qsizetype times = std::max(a[1].AsInt(), 0);
    // The length is checked before the text is built; a count below 1 gives the empty text.
    return CheckedLength(text.size() * times) > 0 ? text.repeated(times) : QString();
}

Value Space(Arguments a)
{
    return QString(CheckedLength(std::max(a[0].AsInt(), 0)), u' ');
}

QString TextToPad(const Value& value)
{
    // The blanks that fill a number to its width would otherwise count as text and upset the
    // padding.
    if (value.IsNumber())
        return value.ToText().trimmed();
    return value.IsDate() ? value.ToText() : value.AsText();
}

enum class Padding { Right, Left, BothSides };

// `Side` is where the filler goes, not the text. A text that is too long loses its end, even when
// it is padded on the left.
template <Padding Side>
Value Pad(Arguments a)
{
    const qsizetype width = CheckedLength(std::max(a[1].AsInt(), 0));
    const QString text = TextToPad(a[0]).left(width);
    const QString filler = a.TextOr(2, {});
    const qsizetype room = width - text.size();
    // An odd filler character goes to the right: "ab" in 5 has room for 3, one before and two
    // behind.
    const qsizetype before = Side == Padding::Left ? room : Side == Padding::BothSides ? room / 2 : 0;

    // Begins as filler alone, of which the first character counts, and the text is then copied
    // over it. The text was cut to the width, so it fits.
    QString padded(width, filler.isEmpty() ? QChar(u' ') : filler.front());
    std::ranges::copy(text, padded.begin() + before);
    return padded;
}

Value At(Arguments a)
{
    const QString& sought = a[0].AsText();
    const QString& text = a[1].AsText();
    // A text that is not found has index -1 and so gives 0. The empty text would be found at index
    // 0 and give 1, so it is handled apart.
    return sought.isEmpty() ? 0 : text.indexOf(sought) + 1;
}

Value RAt(Arguments a)
{
    const QString& sought = a[0].AsText();
    const QString& text = a[1].AsText();
    return sought.isEmpty() ? 0 : text.lastIndexOf(sought) + 1;
}

Value Len(Arguments a)
{
    // An array gives its number of elements; other values are taken as text.
    return a[0].Type() == ValueType::Array ? std::ssize(a[0].AsArray()) : a[0].AsText().size();
}

template <QStringView (*Trim)(QStringView)>
Value Trimmed(Arguments a)
{
    const QStringView trimmed = Trim(a[0].AsText());
    // When nothing was trimmed, the argument itself is returned and no new text is built.
    return trimmed.size() == a[0].AsText().size() ? a[0] : trimmed.toString();
}

/// The null character for an empty text.
QChar FirstCharacter(const Value& text)
{
    // The null character is neither letter nor digit and has no case, so the four Is functions
    // below answer false for an empty text.
    return text.AsText().isEmpty() ? QChar() : text.AsText().front();
}

} // namespace

void RegisterTextFunctions()
{
    RegisterFunction("Len", 1, 1, Len);
    RegisterFunction("Left", 2, 2, Left);
    RegisterFunction("Right", 2, 2, Right);
    RegisterFunction("SubStr", 2, 3, SubStr);
    RegisterFunction("At", 2, 2, At);
    RegisterFunction("RAt", 2, 2, RAt);
    RegisterFunction("Stuff", 4, 4, Stuff);
    RegisterFunction("StrTran", 2, 5, StrTran);
    RegisterFunction("Replicate", 2, 2, Replicate);
    RegisterFunction("Space", 1, 1, Space);

    RegisterFunction("AllTrim", 1, 1, Trimmed<TrimBlanks>);
    RegisterFunction("LTrim", 1, 1, Trimmed<TrimLeadingBlanks>);
    RegisterFunction("RTrim", 1, 1, Trimmed<TrimTrailingBlanks>);
    // Trims the end alone, just as RTrim does.
    RegisterFunction("Trim", 1, 1, Trimmed<TrimTrailingBlanks>);
    RegisterFunction("Pad", 2, 3, Pad<Padding::Right>);
    RegisterFunction("PadR", 2, 3, Pad<Padding::Right>);
    RegisterFunction("PadL", 2, 3, Pad<Padding::Left>);
    RegisterFunction("PadC", 2, 3, Pad<Padding::BothSides>);

    RegisterFunction("Upper", 1, 1, [](Arguments a) { return UpperCase(a[0].AsText()); });
    RegisterFunction("Lower", 1, 1, [](Arguments a) { return LowerCase(a[0].AsText()); });
    RegisterFunction("IsAlpha", 1, 1, [](Arguments a) { return FirstCharacter(a[0]).isLetter(); });
    RegisterFunction("IsDigit", 1, 1, [](Arguments a) { return IsAsciiDigit(FirstCharacter(a[0])); });
    RegisterFunction("IsLower", 1, 1, [](Arguments a) { return FirstCharacter(a[0]).isLower(); });
    RegisterFunction("IsUpper", 1, 1, [](Arguments a) { return FirstCharacter(a[0]).isUpper(); });
}

} // namespace tessaly
