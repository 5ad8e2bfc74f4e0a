/*
 * Moves column values between driver buffers, result buffer tables and expression values.
 * `StoreColumn` writes a fetched value to a record and `LoadColumn` reads it back, while
 * `ColumnValue` turns a buffer into what expressions see. An index or relation key reaches the
 * same conversion through the text of `ConverterCall`, whose function loads the field into a
 * temporary buffer. Both ways must give equal values, or keys would not match their columns.
 */
#include "engine/datasources/sql/column_values.h"

#include "engine/expressions/report_functions.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/odbc/column_buffer.h"
#include "platform/runtime/functions.h"

#include <algorithm>
#include <cmath>

namespace tessaly {
namespace {

struct Converter {
    const char* name;
    SQLType type;
};

constexpr Converter textConverter{"SQLC", SQLType::VarChar};
constexpr Converter converters[] = {
    {"SQLSI", SQLType::SmallInt},  {"SQLLI", SQLType::Integer},
    {"SQLR4", SQLType::Real},      {"SQLR8", SQLType::Double},
    {"SQLBIT", SQLType::Bit},      {"SQLD", SQLType::Date},
    {"SQLTS", SQLType::Timestamp}, textConverter,
};

// Fractions other than `Real` share the converter for doubles, and a type that is not listed is
// read as text.
const Converter& ConverterFor(SQLType type)
{
    const bool asDouble = IsFraction(type) && type != SQLType::Real;
    const auto found = std::ranges::find(converters, asDouble ? SQLType::Double : type, &Converter::type);
    return found == std::end(converters) ? textConverter : *found;
}

// Fields come in pairs: column 3 has its value in field 5 and its null flag in field 6.
// `DBFBufferStruct` must create them in this order.
constexpr int ValueField(int column)
{
    return 2 * column - 1;
}

constexpr int NullField(int column)
{
    return 2 * column;
}

Value Convert(SQLType type, WorkArea& table, int valueField, int length)
{
    // The room for a long text is too large to be made for each key.
    const auto stored = static_cast<int>(table.FieldGet(valueField).AsText().size());
    ColumnBuffer buffer(type, stored);
    // Undoes `ValueField`: field 5 gives 5 / 2 + 1 = 3.
    LoadColumn(buffer, table, valueField / 2 + 1);
    Value value = ColumnValue(buffer, length);
    if (type == SQLType::Timestamp && value.IsText())
        return value.AsText().leftJustified(timestampKeyLength, u' ', true);
    return value;
}

} // namespace

ValueType ValueTypeOf(SQLType type)
{
    if (IsWholeNumber(type) || IsFraction(type))
        return ValueType::Number;
    if (type == SQLType::Date || (type == SQLType::Timestamp && tsDateTimeAsDate()))
        return ValueType::Date;
    return type == SQLType::Bit ? ValueType::Logical : ValueType::Text;
}

Value ColumnValue(const ColumnBuffer& buffer, int length)
{
    const SQLType type = buffer.Type();
    switch (ValueTypeOf(type)) {
    case ValueType::Number:
        // Without a cast, as a database that does not enforce column types may deliver a value that no
        // integer holds; adding 0 turns the -0 of a cut -0.5 into 0.
        return IsWholeNumber(type) ? Value(Number{std::trunc(buffer.Number()) + 0.0})
                                   : Value(buffer.Number());
    case ValueType::Date: return buffer.Day();
    case ValueType::Logical: return buffer.Logical();
    default:
        // Short texts are filled up to the column's length, so that "AB" in a column of 5 gives
        // "AB   ". Timestamps and texts of columns longer than 256 stay as they are.
        const bool padded = type != SQLType::Timestamp && length <= maxPaddedLength;
        return padded ? buffer.Text().leftJustified(length) : buffer.Text();
    }
}

std::vector<FieldInfo> DBFBufferStruct(int columns)
{
    std::vector<FieldInfo> fields;
    for (int column = 1; column <= columns; ++column) {
        // A memo, since the delivered bytes may have any length.
        fields.push_back({QString("_%1A").arg(column), FieldType::Memo});
        fields.push_back({QString("_%1B").arg(column), FieldType::Logical, 1});
    }
    return fields;
}

void StoreColumn(const ColumnBuffer& buffer, WorkArea& table, int column)
{
    // For a null only the flag is written. The value field may keep old content, so readers must
    // test the flag first, as `LoadColumn` does.
    table.FieldPut(NullField(column), buffer.IsNull());
    if (!buffer.IsNull())
        table.FieldPut(ValueField(column), QString::fromLatin1(buffer.Bytes()));
}

void LoadColumn(ColumnBuffer& buffer, WorkArea& table, int column)
{
    // Past the last record each column reads as null, which gives a table without a matching row
    // its neutral values.
    if (table.EoF() || table.FieldGet(NullField(column)).IsTrue())
        buffer.SetNull();
    else
        buffer.SetBytes(table.FieldGet(ValueField(column)).AsText().toLatin1());
}

QString ConverterCall(SQLType type, int area, int column, int length)
{
    return QString("%1(%2,%3,%4)").arg(ConverterFor(type).name).arg(area).arg(ValueField(column)).arg(length);
}

void RegisterColumnConverters()
{
    for (const Converter& converter : converters) {
        RegisterFunction(converter.name, 2, 3, [type = converter.type](Arguments a) {
            // The length may be left out; it is then 0, and texts are not padded.
            return Convert(type, Area(a[0].AsInt()), a[1].AsInt(), a.IntOr(2, 0));
        });
    }
}

} // namespace tessaly
