#pragma once

#include "platform/odbc/sql_statement.h"
#include "platform/odbc/sql_types.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

/// A table's name in its database. An empty qualifier or owner is not given.
struct SQLTableName {
    QString qualifier;
    QString owner;
    QString name;

    bool operator==(const SQLTableName&) const = default;
};

/// A list from the database's catalogue, read row by row with Fetch(). When it can't be opened or breaks
/// off, Fetch() answers false and ErrInfo() holds the reason.
class SQLCatalog : protected SQLStatement {
public:
    using SQLStatement::ErrInfo;

    bool Fetch();
    /// A column of the current row as text, numbered from 1 as ODBC numbers them; nothing for null.
    std::optional<QString> FieldGet(int column) const;
    /// The table that the current row is about.
    SQLTableName Table() const;
    void Close();

protected:
    explicit SQLCatalog(std::shared_ptr<SQLConnection> connection);
    /// Takes the return code of the catalogue call.
    void Open(int code);

private:
    std::vector<std::shared_ptr<ColumnBuffer>> fields_;
};

/// The columns of one table, in the database's order. The names are taken literally, not as patterns.
class SQLListColumns : public SQLCatalog {
public:
    SQLListColumns(std::shared_ptr<SQLConnection> connection, const SQLTableName& table);

    /// The current row: columns 4 to 7 and 9, with 10 for a null size and 0 for null decimals.
    SQLColumnInfo Column() const;
};

/// The tables and views of a data source.
class SQLListTables : public SQLCatalog {
public:
    explicit SQLListTables(std::shared_ptr<SQLConnection> connection);
};

} // namespace tessaly
