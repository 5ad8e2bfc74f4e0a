#pragma once

#include "platform/odbc/sql_types.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

namespace tessaly {

class Date;

/// Where each fetch leaves the value of one bound column: a value buffer and its null indicator.
/// Numbers arrive as doubles, binary columns as their bytes and everything else as UTF-8 text. It starts
/// out null.
class ColumnBuffer {
public:
    /// Makes room for `length` characters, however many bytes they take; longer values are cut. Numbers,
    /// bits, dates and times always get the room they need.
    ColumnBuffer(SQLType type, int length);

    SQLType Type() const { return type_; }

    bool IsNull() const;
    void SetNull();

    /// The value of a numeric column; 0 for null.
    double Number() const;
    /// The value of a bit column; false for null.
    bool Logical() const;
    /// The day of a date or timestamp column; the empty date for null and for a day outside the years 1 to
    /// 9999.
    Date Day() const;
    /// The value of any other column, not padded; empty for null. Binary bytes are taken as Windows-1252.
    QString Text() const;

    /// The value as the driver delivered it, for keeping a row and bringing it back with SetBytes().
    QByteArrayView Bytes() const;
    void SetBytes(QByteArrayView bytes);

private:
    friend class SQLStatement;

    std::int16_t CType() const;

    SQLType type_;
    int length_;
    std::vector<char> value_;
    std::int64_t indicator_;
};

} // namespace tessaly
