#pragma once

#include "platform/dbf/field_info.h"
#include "platform/odbc/sql_types.h"
#include "platform/runtime/value.h"

#include <QString>

#include <vector>

// What the columns of a result are to expressions, and how a result buffer table keeps them.

namespace tessaly {

class ColumnBuffer;
class WorkArea;

/// Longer columns hold texts of any length rather than padded ones.
inline constexpr int maxPaddedLength = 256;

/// A timestamp read as text is a key of this many characters, blank when it is null.
inline constexpr int timestampKeyLength = 20;

/// The kind of value that a column gives. For timestamps that depends on `tsDateTimeAsDate`.
ValueType ValueTypeOf(SQLType type);

/// The buffer's value, with 0, false, the empty date or a blank text for null.
Value ColumnValue(const ColumnBuffer& buffer, int length);

// A result buffer table has two fields for each column of the result, counted from 1: the bytes that the
// driver delivered, and whether the value is null.

std::vector<FieldInfo> DBFBufferStruct(int columns);
void StoreColumn(const ColumnBuffer& buffer, WorkArea& table, int column);
void LoadColumn(ColumnBuffer& buffer, WorkArea& table, int column);

/// The call that gives the `ColumnValue` of a column in the current record of a result buffer table, such as
/// "SQLC(4,5,30)": work area, number of the value field, length.
QString ConverterCall(SQLType type, int area, int column, int length);

/// Registers the functions that those calls name: `SQLSI`, `SQLLI`, `SQLR4`, `SQLR8`, `SQLBIT`, `SQLD`,
/// `SQLTS` and `SQLC`.
void RegisterColumnConverters();

} // namespace tessaly
