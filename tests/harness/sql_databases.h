#pragma once

#include "platform/odbc/sql_connection.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>

// Real, empty databases behind ODBC data sources that only this process and its children can see.
// Whatever fails here raises an `Error`, and so fails the test.

namespace tessaly::test {

class SqlDatabase {
public:
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;
    virtual ~SqlDatabase();

    const QString& DataSource() const { return dataSource_; }
    virtual QString UserID() const { return {}; }
    virtual QString Password() const { return {}; }

    /// A new connection, logged in.
    std::shared_ptr<SQLConnection> Connect() const;
    /// The same, but it denies being scrollable, which both drivers are.
    std::shared_ptr<SQLConnection> ConnectForwardOnly() const;

    /// Runs statements one by one.
    void Execute(const QStringList& statements) const;
    /// Runs the statements of a file, each ended by a semicolon at the end of a line.
    void ExecuteScript(const QString& file) const;
    /// The first column of the first row.
    QString Ask(const QString& query) const;

    /// A query that runs for at least a minute.
    virtual QString SlowQuery() const = 0;

protected:
    /// An empty name is replaced by one of its own.
    explicit SqlDatabase(const QString& dataSource);
    /// Adds the data source with these "Key=value" lines.
    void Publish(const QStringList& settings) const;

private:
    std::shared_ptr<SQLConnection> LogIn(std::shared_ptr<SQLConnection> connection) const;

    QString dataSource_;
};

class SqliteDatabase final : public SqlDatabase {
public:
    /// The database is kept in `file`, by default one of its own, which the data source names by `database`,
    /// by default the file's name.
    explicit SqliteDatabase(const QString& dataSource = {}, const QString& file = {},
                            const QString& database = {});
    ~SqliteDatabase() override;

    QString SlowQuery() const override;
    /// The file that holds the database.
    const QString& File() const { return file_; }

private:
    QString file_;
};

/// A database on a private server, which starts with the first of them and stops with the process.
/// It demands the password.
class PostgresDatabase final : public SqlDatabase {
public:
    /// Driver settings under which rows come from the server two at a time, not all at once.
    static QStringList RowByRow() { return {"UseDeclareFetch=1", "Fetch=2"}; }

    explicit PostgresDatabase(const QString& dataSource = {}, const QStringList& settings = {});

    QString UserID() const override;
    QString Password() const override;
    QString SlowQuery() const override;

    /// How many slow queries the server is working on.
    int SlowQueriesRunning() const;
    /// Has the server hang up on everybody who is connected to this database.
    void BreakConnections() const;
};

/// For parameterised tests: the kind is "SQLite" or "PostgreSQL".
std::unique_ptr<SqlDatabase> MakeDatabase(const std::string& kind);

} // namespace tessaly::test
