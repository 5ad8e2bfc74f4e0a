#include "platform/odbc/sql_types.h"

#include "platform/odbc/odbc_api.h"

namespace tessaly {

SQLType SQLTypeFromCode(int code)
{
    switch (code) {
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
