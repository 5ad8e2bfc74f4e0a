/*
 * Describes one column of a query's result and gives its value to expressions, sorting and
 * relations. `Describe` must come first, since type and length decide the size of the buffer that
 * `AllocateBuffer` makes and how values are padded. Until there is a buffer, the field answers
 * with defaults of the right type.
 */
#include "engine/datasources/sql/sql_field.h"

#include "engine/datasources/sql/column_values.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/sql/sql_table.h"
#include "platform/odbc/column_buffer.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

constexpr int maxColumnLength = 48000;
/// Drivers also state this size for texts that have no limit.
constexpr int standInLength = 255;
constexpr int fractionLength = 22;
constexpr int dateLength = 10;
constexpr int timestampLength = 26;

int LengthOf(const SQLColumnInfo& column)
{
    if (IsFraction(column.type))
        return fractionLength;
    switch (column.type) {
    // A stated size of 19 is raised to 26, and one of 60000 cut to 48000.
    case SQLType::Timestamp: return std::clamp(column.size, timestampLength, maxColumnLength);
    case SQLType::Date: return dateLength;
    // The size that drivers give for these is a guess, which longer values exceed.
    case SQLType::LongVarChar:
    case SQLType::LongVarBinary:
        // A stated size of 200 is believed, but one of 1000 gives the full 48000.
        return column.size > 0 && column.size <= maxPaddedLength ? column.size : maxColumnLength;
    default: return column.size > 0 ? std::min(column.size, maxColumnLength) : maxColumnLength;
    }
}

/// A text that sorts like the integer, of which a double would lose the last digits.
QString SortableInteger(const QString& digits)
{
    constexpr quint64 signBit = quint64{1} << 63;
    // Flipping the sign bit puts negative numbers below the others: -1 becomes
    // "09223372036854775807" and 0 becomes "09223372036854775808". Twenty places hold the largest
    // unsigned value, so all texts have one length.
    return QString::number(static_cast<quint64>(digits.toLongLong()) ^ signBit).rightJustified(20, u'0');
}

} // namespace

tsSQLField::tsSQLField(tsSQLTable* table, QString name, QString displayName) : oSQLTable(table)
{
    cName = std::move(name);
    cAbsName = std::move(displayName);
}

void tsSQLField::Describe(const SQLColumnInfo& column)
{
    nODBCType = column.type;
    nLength = LengthOf(column);
    nDecimals = column.decimals;
}

Value tsSQLField::Value() const
{
    if (!buffer_)
        return DefaultValue();
    return buffer_->IsNull() ? NullValue() : ColumnValue(*buffer_, nLength);
}

Value tsSQLField::NullValue() const
{
    switch (ValueTypeOf(nODBCType)) {
    case ValueType::Date: return Date();
    case ValueType::Text: return QString();
    // Numbers and logicals have no empty value of their own, so a null one is nil, not 0 or false.
    default: return {};
    }
}

Value tsSQLField::DefaultValue() const
{
    switch (ValueTypeOf(nODBCType)) {
    // With decimals if its rows have them: a cross-tab's default picture goes by this, and would round them.
    case ValueType::Number: return IsFraction(nODBCType) ? tessaly::Value(0.0) : tessaly::Value(0);
    case ValueType::Logical: return false;
    case ValueType::Date: return Date();
    default: return nODBCType == SQLType::Timestamp ? QString() : QString(nLength, u' ');
    }
}

Value tsSQLField::SortValue() const
{
    // Goes past `NullValue`, because a nil would add nothing to a sort key. A null number sorts as
    // 0 instead.
    const tessaly::Value value = buffer_ ? ColumnValue(*buffer_, nLength) : DefaultValue();
    if (!value.IsText())
        return value;
    if (nODBCType == SQLType::BigInt || nODBCType == SQLType::TinyInt)
        return SortableInteger(value.AsText());
    // Pads or cuts to at most 80 characters, as descending keys need texts of equal length.
    return value.AsText().leftJustified(std::min(nLength, sortedTextLength), u' ', true);
}

QString tsSQLField::MacroExpression() const
{
    const tsSQLQuery* query = oSQLTable ? oSQLTable->oSQLQuery : nullptr;
    // The numbers are looked up when the expression is built; a field without a query gets 0 for
    // its query.
    return QString("(TSDSGetField(%1,%2))").arg(query ? query->nID : 0).arg(nID);
}

QString tsSQLField::RelationKeyExpression(int bufferArea) const
{
    return ConverterCall(nODBCType, bufferArea, nPosition, nLength);
}

const std::shared_ptr<ColumnBuffer>& tsSQLField::AllocateBuffer()
{
    // Only the buffer grows for a stated 255. `nLength` stays, so shorter texts are still padded
    // to 255. A further call replaces the buffer, and whoever holds the earlier one no longer
    // feeds this field.
    buffer_ = std::make_shared<ColumnBuffer>(nODBCType, nLength == standInLength ? maxColumnLength : nLength);
    return buffer_;
}

} // namespace tessaly
