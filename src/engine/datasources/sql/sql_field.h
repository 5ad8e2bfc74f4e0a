#pragma once

#include "engine/datasources/sort_order.h"
#include "platform/odbc/sql_types.h"
#include "platform/os/guarded.h"
#include "platform/runtime/value.h"

#include <QString>

#include <memory>

namespace tessaly {

class ColumnBuffer;
class tsSQLTable;

/// A column that a query can deliver: one of a FROM table, or an item of its hand-written select list.
class tsSQLField : public SortableField {
public:
    /// A user column has neither table nor name.
    explicit tsSQLField(tsSQLTable* table = nullptr, QString name = {}, QString displayName = {});

    /// Takes type, length and decimals from the driver's description.
    void Describe(const SQLColumnInfo& column);

    /// The value in the current row. Texts of columns up to 256 characters long are padded with blanks.
    tessaly::Value Value() const;
    /// What a null reads as: the empty date or text, but NIL for a number or bit.
    tessaly::Value NullValue() const;
    /// What the column reads as while it is not bound: the empty value of its type.
    tessaly::Value DefaultValue() const;

    /// "(TSDSGetField(3,12))" for field 12 of query 3.
    QString MacroExpression() const override;
    /// The call that reads the column from its query's result buffer table, for the key of a relation.
    QString RelationKeyExpression(int bufferArea) const;
    tessaly::Value SortValue() const override;

    /// Makes the buffer for the statement to fetch into.
    const std::shared_ptr<ColumnBuffer>& AllocateBuffer();
    /// Null while the column is not bound.
    ColumnBuffer* Buffer() const { return buffer_.get(); }
    void FreeBuffers() { buffer_.reset(); }

    GuardedPtr<tsSQLTable> oSQLTable;
    int nID = 0; ///< its number among the query's fields, from 1
    SQLType nODBCType = SQLType::VarChar;
    int nLength = 0;
    int nDecimals = 0;
    int nPosition = 0;  ///< its column in the current result; 0 when it is not selected
    bool lUsed = false; ///< the next statement must select it

private:
    std::shared_ptr<ColumnBuffer> buffer_;
};

} // namespace tessaly
