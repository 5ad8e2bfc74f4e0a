/*
 * Supplies text and number functions to compiled expressions and hands over to
 * `RegisterTimeFunctions` for those on dates. The functions take their values from `Arguments` by
 * position, and nothing can be called from an expression until `RegisterReportFunctions` has run.
 * A few plain functions for C++ callers follow at the end.
 */
#include "engine/expressions/report_functions.h"

#include "engine/expressions/time_functions.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/operators.h"
#include "platform/runtime/text_rules.h"

#include <cmath>
#include <utility>

namespace tessaly {

namespace {

/// Three lines, then "city, region code". Empty parts are left out.
Value AddressBlk(Arguments a)
{
    // The enumerators are argument positions, so their order is that in which an expression passes
    // the parts.
    enum Part { Name, Street, SecondStreet, City, Region, PostalCode };
    QString address;
    const auto append = [&](Part part, QStringView ending) {
        if (!a[part].IsEmpty())
            CheckedLength(address.append(TrimBlanks(a[part].AsText())).append(ending).size());
    };

    for (const Part line : {Name, Street, SecondStreet})
        append(line, u"\r");
    // The comma is written only if something follows the city: "Albany", "NY" and "10001" give
    // "Albany, NY 10001", while the city alone stays "Albany".
    append(City, a[Region].IsEmpty() && a[PostalCode].IsEmpty() ? u"" : u", ");
    append(Region, u" ");
    append(PostalCode, u"");
    return address;
}

/// Where the first argument first occurs in the second, counted from 1; 0 when it does not.
qsizetype Position(Arguments a, Qt::CaseSensitivity sensitivity)
{
    const QString& sought = a[0].AsText();
    const QString& text = a[1].AsText();
    // `indexOf` answers -1 for no match, which the addition turns into 0. It would find an empty
    // text at the very start, hence the separate test.
    return sought.isEmpty() ? 0 : text.indexOf(sought, 0, sensitivity) + 1;
}

qsizetype LineNumber(Arguments a, Qt::CaseSensitivity sensitivity)
{
    const qsizetype position = Position(a, sensitivity);
    if (position == 0)
        return 0;
    const QStringView before = QStringView(a[1].AsText()).first(position - 1);
    // A CR LF pair is counted once as CR and once as LF, so one is taken off again. For "b" in
    // "a\r\nb" the position is 4, and the three characters before it give 1 + 1 + 1 - 1 = 2.
    return 1 + before.count(u'\r') + before.count(u'\n') - before.count(u"\r\n");
}

/// Occurrences do not overlap.
Value OccursIn(Arguments a)
{
    const QString& sought = a[0].AsText();
    const QString& text = a[1].AsText();
    int count = 0;
    // Without the test for an empty text the search would never advance. "aa" occurs once in
    // "aaa", as the search goes on behind the match.
    for (qsizetype next = 0; !sought.isEmpty() && (next = text.indexOf(sought, next)) >= 0;
         next += sought.size())
        ++count;
    return count;
}

Value Ceiling(Arguments a)
{
    const Value whole = Number{Truncate(a[0].AsDouble())};
    // 2.1 is cut to 2, which is less, and so becomes 3; -2.1 is cut to -2, which is already the
    // answer.
    return Compare(whole, a[0]) < 0 ? Add(whole, 1) : whole;
}

Value IsBetween(Arguments a)
{
    // Both limits belong to the range, and both are compared even when the first comparison
    // settles the answer.
    const bool reachesLow = CompareLoosely(a[0], a[1]) >= 0;
    return CompareLoosely(a[0], a[2]) <= 0 && reachesLow;
}

} // namespace

void RegisterReportFunctions()
{
    // The two numbers are the least and the greatest count of arguments.
    RegisterFunction("AddressBlk", 1, 6, AddressBlk);
    RegisterFunction("AtNoCase", 2, 2, [](Arguments a) { return Position(a, Qt::CaseInsensitive); });
    RegisterFunction("AtLineNum", 2, 2, [](Arguments a) { return LineNumber(a, Qt::CaseSensitive); });
    RegisterFunction("AtLineNoCase", 2, 2, [](Arguments a) { return LineNumber(a, Qt::CaseInsensitive); });
    RegisterFunction("OccursIn", 2, 2, OccursIn);
    RegisterFunction("Properize", 1, 1, [](Arguments a) { return Properize(a[0].AsText()); });
    RegisterFunction("NumTrim", 1, 1, [](Arguments a) { return Str(a[0].AsNumber()).trimmed(); });

    RegisterFunction("Ceiling", 1, 1, Ceiling);
    RegisterFunction("IsBetween", 3, 3, IsBetween);
    RegisterFunction("Modulus", 2, 2, [](Arguments a) { return Remainder(a[0], a[1]); });
    RegisterFunction("Power", 2, 2, [](Arguments a) { return Power(a[0], a[1]); });
    RegisterFunction("Sine", 1, 1, [](Arguments a) { return std::sin(a[0].AsDouble()); });
    RegisterFunction("Cosine", 1, 1, [](Arguments a) { return std::cos(a[0].AsDouble()); });
    RegisterFunction("Tangent", 1, 1, [](Arguments a) { return std::tan(a[0].AsDouble()); });
    RegisterFunction("Cotangent", 1, 1, [](Arguments a) { return Divide(1, std::tan(a[0].AsDouble())); });

    RegisterTimeFunctions();
}

QString Properize(const QString& text)
{
    QString proper = text;
    bool startsWord = true;
    for (QChar& character : proper) {
        // Only white space starts a new word, so "o'neil-smith" becomes "O'neil-smith".
        character = startsWord ? UpperCase(character) : character.toLower();
        startsWord = character.isSpace();
    }
    return proper;
}

bool tsDateTimeAsDate(std::optional<bool> asDate)
{
    static bool current = true;
    // Without an argument the present value is written back, which makes the call a plain query.
    return std::exchange(current, asDate.value_or(current));
}

void* NullHandle()
{
    return nullptr;
}

std::int64_t WinUInt(std::uint32_t value)
{
    return value;
}

} // namespace tessaly
