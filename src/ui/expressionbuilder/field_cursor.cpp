/*
 * Reads the values of one field, either from a DBF file or from an SQL query, behind one
 * interface. OpenFieldCursor picks the reader by whether the table has a connection. Both readers
 * stand on their first row once constructed, so a caller tests EoF, takes the value and calls
 * Skip, in that order. A field that cannot be read shows up as EoF from the start.
 */
#include "ui/expressionbuilder/field_cursor.h"

#include "engine/datasources/open_table.h"
#include "engine/datasources/sql/statement_text.h"
#include "engine/expressions/expression_scope.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/odbc/column_buffer.h"
#include "platform/odbc/sql_statement.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number.h"

namespace tessaly {
namespace {

QString Letter(bool logical)
{
    return logical ? "T" : "F";
}

/// A DBF file, opened a second time in a work area of its own.
class tsDBServer : public FieldCursor {
public:
    // An area of 0 means that the file did not open, and a position of 0 that there is no such
    // field. The position is looked up in the area, so area_ must stay declared before it.
    tsDBServer(const TableOrigin& table, const QString& field)
        : area_(TsDbUseArea(table.cDriver, table.cTable, GetUniqueAlias())),
          position_(area_ == 0 ? 0 : Area(area_).FieldPos(field.trimmed()))
    {
    }

    // The destructor closes the area, so a copy would close it a second time.
    tsDBServer(const tsDBServer&) = delete;
    tsDBServer& operator=(const tsDBServer&) = delete;
    ~tsDBServer() override { CloseArea(area_); }

    std::optional<FieldInfo> Description() const override
    {
        return position_ == 0 ? std::nullopt : std::optional(Area(area_).Field(position_));
    }

    // Being at the end without a field keeps a caller that tests EoF first from reading or
    // skipping in an area that may not exist.
    bool EoF() const override { return position_ == 0 || Area(area_).EoF(); }

    QString FieldGetFormatted() override
    {
        const Value value = Area(area_).FieldGet(position_);
        const FieldInfo& field = Area(area_).Field(position_);
        switch (value.Type()) {
        case ValueType::Text: return value.AsText().left(longestValue);
        case ValueType::Number: return Str(value.AsDouble(), field.length, field.decimals).trimmed();
        case ValueType::Date: return DToS(value.AsDate());
        case ValueType::Logical: return Letter(value.AsLogical());
        default: return {};
        }
    }

    void Skip() override { Area(area_).Skip(); }

private:
    int area_;
    int position_;
};

// Types not named here, such as times, are shown as text.
FieldType FieldTypeOf(SQLType type)
{
    if (IsNumeric(type))
        return FieldType::Numeric;
    switch (type) {
    case SQLType::Bit: return FieldType::Logical;
    case SQLType::Date: return FieldType::Date;
    case SQLType::LongVarChar:
    case SQLType::LongVarBinary: return FieldType::Memo;
    default: return FieldType::Character;
    }
}

/// A column, read by a statement of its own on the query's connection.
class SQLColumnCursor : public FieldCursor {
public:
    SQLColumnCursor(const TableOrigin& table, const QString& column)
        : statement_(table.oConnection, CreateColumnStatement(table.cTable, column, table.cDelimiter))
    {
        // The limit has to be set before the statement is executed to apply to its result.
        statement_.SetStatementOption(SQLStatementOption::MaxRows, mostValues);
        if (Succeeded(statement_.Execute()))
            column_ = statement_.DescribeCol(1);
        // Without a column there is no buffer either, and onRow_ stays false, so FieldGetFormatted
        // must not be called.
        if (!column_)
            return;
        buffer_ = std::make_shared<ColumnBuffer>(column_->type, longestValue);
        // Fetches the first row at once, so that a new cursor already stands on a value. An error
        // in this fetch leaves the constructor as an exception.
        if (statement_.BindCol(1, buffer_))
            Fetch();
    }

    std::optional<FieldInfo> Description() const override
    {
        // The description does not depend on rows: a column of an empty table still has one.
        if (!column_)
            return std::nullopt;
        return FieldInfo{column_->name, FieldTypeOf(column_->type), column_->size, column_->decimals};
    }

    bool EoF() const override { return !onRow_; }

    QString FieldGetFormatted() override
    {
        if (buffer_->IsNull())
            return {};
        switch (FieldTypeOf(column_->type)) {
        case FieldType::Numeric: return NumberText();
        case FieldType::Date: return DToS(buffer_->Day());
        case FieldType::Logical: return Letter(buffer_->Logical());
        default: return buffer_->Text().left(longestValue);
        }
    }

    void Skip() override { Fetch(); }

private:
    void Fetch()
    {
        const SQLResult result = statement_.Fetch();
        // The end of the rows is no success either, so it simply ends the walk; only a failure
        // with error details is thrown.
        onRow_ = Succeeded(result);
        if (result == SQLResult::Failure && statement_.ErrInfo())
            throw Error(statement_.ErrInfo()->ErrorMessage());
    }

    /// Only an exact type has a number of decimals that can be relied on.
    QString NumberText() const
    {
        const bool exact = column_->type == SQLType::Numeric || column_->type == SQLType::Decimal;
        if (exact && column_->decimals > 0)
            return Str(Number{buffer_->Number(), 1, column_->decimals}).trimmed();
        // Here the value decides how many digits appear: 3.50 in a floating-point column becomes
        // "3.5". Exact types without decimals also come this way.
        return QString::number(buffer_->Number(), 'g', Number::maxDecimals);
    }

    SQLStatement statement_;
    std::optional<SQLColumnInfo> column_;
    // Bound to the statement, which puts the value of each fetched row into it.
    std::shared_ptr<ColumnBuffer> buffer_;
    bool onRow_ = false;
};

} // namespace

std::unique_ptr<FieldCursor> OpenFieldCursor(const TableOrigin& table, const QString& field)
{
    if (table.oConnection)
        return std::make_unique<SQLColumnCursor>(table, field);
    return std::make_unique<tsDBServer>(table, field);
}

} // namespace tessaly
