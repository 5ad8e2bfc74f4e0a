#pragma once

#include <QString>

#include <cstdint>

namespace tessaly {

/// An environment, connection or statement handle of the ODBC driver manager.
using SQLHandle = void*;

/// What an ODBC call answered, with ODBC's own codes.
enum class SQLResult : std::int16_t {
    Failure = -1,
    Success = 0,
    SuccessWithInfo = 1,
    StillExecuting = 2,
    NoData = 100,
};

constexpr bool Succeeded(SQLResult result)
{
    return result == SQLResult::Success || result == SQLResult::SuccessWithInfo;
}

/// The type of a column, with the codes of ODBC 2. Drivers may report further codes; those are text.
enum class SQLType : std::int16_t {
    Bit = -7,
    TinyInt = -6,
    BigInt = -5,
    LongVarBinary = -4,
    VarBinary = -3,
    Binary = -2,
    LongVarChar = -1,
    Char = 1,
    Numeric = 2,
    Decimal = 3,
    Integer = 4,
    SmallInt = 5,
    Float = 6,
    Real = 7,
    Double = 8,
    Date = 9,
    Time = 10,
    Timestamp = 11,
    VarChar = 12,
};

/// The type for a code of ODBC 2 or 3 and the name that the database has for it.
SQLType SQLTypeFromCode(int code, const QString& typeName);

/// SmallInt and Integer. TinyInt and BigInt are read as text.
bool IsWholeNumber(SQLType type);
/// Numeric, Decimal, Float, Real and Double.
bool IsFraction(SQLType type);
/// Either of the two.
bool IsNumeric(SQLType type);
bool IsBinary(SQLType type);

/// A column as the driver describes it.
struct SQLColumnInfo {
    QString name;
    SQLType type = SQLType::VarChar;
    int size = 0; ///< characters or digits; 0 when the driver doesn't know
    int decimals = 0;
};

} // namespace tessaly
