#include "platform/odbc/sql_types.h"

#include "platform/odbc/odbc_api.h"

#include <QRegularExpression>

namespace tessaly {

SQLType SQLTypeFromCode(int code, const QString& typeName)
{
    // The SQLite driver doesn't know these names, and takes DECIMAL(9,2) for a text of two characters.
    static const QRegularExpression decimal(R"(^(dec|decimal|number)\b)",
                                            QRegularExpression::CaseInsensitiveOption);
    switch (code) {
    case SQL_VARCHAR: return typeName.contains(decimal) ? SQLType::Decimal : SQLType::VarChar;
    case SQL_TYPE_DATE: return SQLType::Date;
    case SQL_TYPE_TIME: return SQLType::Time;
    case SQL_TYPE_TIMESTAMP: return SQLType::Timestamp;
    default: return static_cast<SQLType>(code);
    }
}

bool IsWholeNumber(SQLType type)
{
    return type == SQLType::SmallInt || type == SQLType::Integer;
}

bool IsFraction(SQLType type)
{
    using enum SQLType;
    return type == Numeric || type == Decimal || type == Float || type == Real || type == Double;
}

bool IsNumeric(SQLType type)
{
    return IsWholeNumber(type) || IsFraction(type);
}

bool IsBinary(SQLType type)
{
    return type == SQLType::Binary || type == SQLType::VarBinary || type == SQLType::LongVarBinary;
}

} // namespace tessaly
