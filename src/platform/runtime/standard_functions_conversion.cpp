/*
 * Registers conversions between numbers, text and character codes, and tests of a value's content
 * and type. The functions read their arguments and leave the main work to the runtime's own
 * routines. The two numbers at a registration are the fewest and the most arguments.
 */
#include "platform/os/windows1252.h"
#include "platform/runtime/collation.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/operators.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/standard_functions.h"

namespace tessaly {

namespace {

/// Without a width the number keeps its own; with one it has no decimals unless they are given.
QString NumberToText(Arguments a)
{
    const Number& number = a[0].AsNumber();
    if (const int width = a.IntOr(1, 0); width > 0)
        return Str(number.value, width, a.IntOr(2, 0));
    // Decimals without a width replace the number's own width along with its decimals.
    return Str(a[2].IsNil() ? number : Number{number.value, 0, a[2].AsInt()});
}

Value StrZero(Arguments a)
{
    QString text = NumberToText(a);
    text.replace(u' ', u'0');
    // The minus may now stand behind zeros and trades places with the first: "   -5" becomes
    // "000-5" and then "-0005".
    if (const qsizetype minus = text.indexOf(u'-'); minus > 0)
        std::swap(text[0], text[minus]);
    return text;
}

Value Asc(Arguments a)
{
    const QString& text = a[0].AsText();
    return text.isEmpty() ? 0 : int{ByteOrderWeight(text.front())};
}

Value Chr(Arguments a)
{
    // The cast keeps the lowest eight bits, so 321 gives the same character as 65.
    return QString(FromWindows1252(static_cast<char>(a[0].AsInt())));
}

/// Index keys call it on values of every type.
Value Descending(Arguments a)
{
    constexpr int dateMirror = 5'231'808; // what xBase programs subtract a day number from
    switch (a[0].Type()) {
    case ValueType::Number: return Negate(a[0]);
    // A later day gives a smaller number, so an ascending index runs from new to old: days 2451545
    // and 2451546 give 2780263 and 2780262. The key is a number, not a date.
    case ValueType::Date: return dateMirror - a[0].AsDate().JulianDay();
    case ValueType::Logical: return !a[0].AsLogical();
    default: return Descend(a[0].AsText());
    }
}

} // namespace

void RegisterConversionFunctions()
{
    RegisterFunction("Str", 1, 3, NumberToText);
    RegisterFunction("StrZero", 1, 3, StrZero);
    RegisterFunction("Val", 1, 1, [](Arguments a) { return Val(a[0].AsText()); });
    // A missing picture counts as an empty one.
    RegisterFunction("Transform", 1, 2, [](Arguments a) { return Transform(a[0], a.TextOr(1, {})); });
    RegisterFunction("Asc", 1, 1, Asc);
    RegisterFunction("Chr", 1, 1, Chr);
    RegisterFunction("Descend", 1, 1, Descending);

    RegisterFunction("Empty", 1, 1, [](Arguments a) { return a[0].IsEmpty(); });
    RegisterFunction("IsNil", 1, 1, [](Arguments a) { return a[0].IsNil(); });
    RegisterFunction("ValType", 1, 1, [](Arguments a) { return QString(QLatin1Char(a[0].TypeLetter())); });
}

} // namespace tessaly
