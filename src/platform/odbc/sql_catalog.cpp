/*
 * Runs an ODBC catalogue call and binds each column of its answer to a text buffer that a fetch
 * refills and the row readers read. A list's constructor allocates the statement, makes the call
 * and hands the return code to Open(). Without buffers the list counts as closed, and Fetch()
 * answers false.
 */
#include "platform/odbc/sql_catalog.h"

#include "platform/odbc/column_buffer.h"
#include "platform/odbc/odbc_api.h"
#include "platform/odbc/sql_connection.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

enum CatalogColumn { Qualifier = 1, Owner, TableName, ColumnName, DataType, TypeName, Precision, Scale = 9 };

constexpr int longestCatalogText = 512;
constexpr int sizeWhenNull = 10;

/// The pattern that matches this name only.
QString Literally(QString name, const QString& escape)
{
    // The escape itself is doubled first, or those added before "_" and "%" would be doubled too.
    // With "\" as the escape, "my_tab" becomes "my\_tab".
    if (!escape.isEmpty())
        name.replace(escape, escape + escape).replace('_', escape + '_').replace('%', escape + '%');
    return name;
}

} // namespace

SQLCatalog::SQLCatalog(std::shared_ptr<SQLConnection> connection) : SQLStatement(std::move(connection)) {}

void SQLCatalog::Open(int code)
{
    if (!Succeeded(Checked(code)))
        return;
    for (int column = 1, count = ColumnCount(); column <= count; ++column) {
        fields_.push_back(std::make_shared<ColumnBuffer>(SQLType::VarChar, longestCatalogText));
        // One column that can't be bound closes the whole list, so no row is read with a column
        // missing.
        if (!BindCol(column, fields_.back()))
            return Close();
    }
}

bool SQLCatalog::Fetch()
{
    return !fields_.empty() && Succeeded(SQLStatement::Fetch());
}

std::optional<QString> SQLCatalog::FieldGet(int column) const
{
    // A column outside the answer reads as null.
    if (column < 1 || column > std::ssize(fields_) || fields_[column - 1]->IsNull())
        return std::nullopt;
    return fields_[column - 1]->Text();
}

SQLTableName SQLCatalog::Table() const
{
    return {FieldGet(Qualifier).value_or(""), FieldGet(Owner).value_or(""), FieldGet(TableName).value_or("")};
}

void SQLCatalog::Close()
{
    FreeStmt(SQLFreeOption::Drop);
    fields_.clear();
}

SQLListColumns::SQLListColumns(std::shared_ptr<SQLConnection> connection, const SQLTableName& table)
    : SQLCatalog(std::move(connection))
{
    if (!Allocate())
        return;
    const QString escape = Connection().Info(SQLTextInfo::PatternEscape);
    // ODBC takes the qualifier as a plain name here but the owner and table as patterns, so only
    // those two are escaped.
    OdbcText qualifier(table.qualifier);
    OdbcText owner(Literally(table.owner, escape));
    OdbcText name(Literally(table.name, escape));
    Open(SQLColumns(StatementHandle(), qualifier.DataOrNull(), SQL_NTS, owner.DataOrNull(), SQL_NTS,
                    name.Data(), SQL_NTS, nullptr, 0));
}

SQLColumnInfo SQLListColumns::Column() const
{
    const auto number = [this](int column, int whenNull) {
        const auto text = FieldGet(column);
        return text ? text->toInt() : whenNull;
    };
    // Numbers arrive as text too; a negative size or scale becomes 0.
    return {FieldGet(ColumnName).value_or(""),
            SQLTypeFromCode(number(DataType, SQL_VARCHAR), FieldGet(TypeName).value_or("")),
            std::max(number(Precision, sizeWhenNull), 0), std::max(number(Scale, 0), 0)};
}

SQLListTables::SQLListTables(std::shared_ptr<SQLConnection> connection) : SQLCatalog(std::move(connection))
{
    // The temporary text lives until Open() returns, so it outlasts the catalogue call.
    if (Allocate())
        Open(SQLTables(StatementHandle(), nullptr, 0, nullptr, 0, nullptr, 0, OdbcText("TABLE,VIEW").Data(),
                       SQL_NTS));
}

} // namespace tessaly
