/*
 * Turns sort orders and field values into forms that compare correctly as plain bytes or text.
 * `ParseSortOrder` reads the list of fields, `AppendSortKey` builds one binary key from the values
 * in that order, and `xFld2String` gives the matching term for an index expression. The two must
 * agree on upper case, text length and the rank of logicals, or a table would be ordered
 * differently by each way.
 */
#include "engine/datasources/sort_order.h"

#include "platform/runtime/collation.h"
#include "platform/runtime/number.h"
#include "platform/runtime/text_rules.h"

#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace tessaly {
namespace {

void AppendNumber(QByteArray& key, double number)
{
    // With the sign bit set on positive numbers and all bits turned on negative ones, the bits of doubles
    // sort as the doubles do. Adding 0 makes one number of both zeros.
    constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
    const auto bits = std::bit_cast<std::uint64_t>(number + 0.0);
    const quint64 bytes = qToBigEndian<quint64>(bits & signBit ? ~bits : bits | signBit);
    key.append(reinterpret_cast<const char*>(&bytes), sizeof bytes);
}

QString ZeroPadded(double magnitude, int length, int decimals)
{
    return Str(magnitude, length, decimals).replace(u' ', u'0');
}

// Only digits change, so a decimal point keeps its place: "012.50" becomes "987.49".
QString NinesComplement(QString digits)
{
    for (QChar& digit : digits) {
        if (digit.isDigit())
            digit = QChar(u'9' - digit.digitValue());
    }
    return digits;
}

} // namespace

SortOrder ParseSortOrder(const QString& text)
{
    SortOrder order;
    for (const QString& piece : text.toUpper().split(u',')) {
        const QString entry = piece.trimmed();
        // "A,,B" therefore gives only A.
        if (entry.isEmpty())
            break;
        // Whatever follows the first blank counts only if it is exactly DESC; any other word
        // leaves the entry ascending.
        order.push_back({entry.section(u' ', 0, 0), entry.section(u' ', 1).trimmed() == u"DESC"});
    }
    return order;
}

void AppendSortKey(QByteArray& key, const Value& value, bool descending)
{
    const qsizetype start = key.size();
    switch (value.Type()) {
    case ValueType::Text: key += CollationKey(UpperCase(value.AsText().left(sortedTextLength))); break;
    case ValueType::Number: AppendNumber(key, value.AsDouble()); break;
    case ValueType::Date: AppendNumber(key, value.AsDate().JulianDay()); break;
    // True sorts before false, as in the `iif` term of `xFld2String`.
    case ValueType::Logical: key += value.AsLogical() ? '1' : '2'; break;
    default: break;
    }
    // Inverts only the bytes just added, so that each entry of a key keeps its own direction. This
    // needs keys of equal length within a field, as a shorter one would still sort before a longer
    // one that begins with it.
    if (descending) {
        for (qsizetype i = start; i < key.size(); ++i)
            key[i] = static_cast<char>(~key[i]);
    }
}

QString xFld2String(const FieldInfo& field)
{
    const QString sorted = QString::number(sortedTextLength);
    switch (field.type) {
    case FieldType::Character:
        return field.length > sortedTextLength ? QString("upper(left(%1,%2))").arg(field.name, sorted)
                                               : QString("upper(%1)").arg(field.name);
    case FieldType::Memo: return QString("upper(padr(%1,%2))").arg(field.name, sorted);
    case FieldType::Numeric:
        return QString("tsSortStr(%1,%2,%3)")
            .arg(field.name)
            .arg(std::max(field.length, 2))
            .arg(field.decimals);
    case FieldType::Date: return QString("dtos(%1)").arg(field.name);
    case FieldType::Logical: return QString("iif(%1,'1','2')").arg(field.name);
    }
    return {};
}

QString tsNum2Str(double number, int length, int decimals)
{
    const QString digits = ZeroPadded(std::abs(number), length, decimals);
    return number < 0 ? u'0' + NinesComplement(digits) : u'1' + digits;
}

// With length 6 and 2 decimals, -12.5 goes from "012.50" to "987.49" and ends as the mark and
// "87.49". For -3 that is the mark and "96.99", which rightly sorts later.
QString tsSortStr(double number, int length, int decimals)
{
    if (number >= 0)
        return Str(number, length, decimals);
    // The place that the minus sign took gets a character below the blank.
    return NinesComplement(ZeroPadded(-number, length, decimals)).replace(0, 1, u'\1');
}

} // namespace tessaly
