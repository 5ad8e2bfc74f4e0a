/*
 * Creates SQLite and PostgreSQL databases for tests and reaches them through ODBC by data source
 * name. DataSources keeps the driver and data source settings in a scratch directory and points
 * the driver manager there through environment variables. A database publishes its settings at the
 * end of its constructor, and the base destructor withdraws them. Execute and Ask each make a
 * connection of their own, so statements that need a common session belong in one Execute call.
 */
#include "harness/sql_databases.h"

#include "harness/postgres_server.h"
#include "harness/scratch.h"
#include "platform/odbc/column_buffer.h"
#include "platform/odbc/sql_statement.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"

#include <QFile>

#include <map>

#include <fcntl.h>
#include <unistd.h>

namespace tessaly::test {
namespace {

/// The data sources of this process, in a settings file of their own.
class DataSources {
public:
    static DataSources& Private()
    {
        // The first use changes the environment of the process. Publish comes through here, so
        // this has happened before a finished database object can connect.
        static DataSources sources;
        return sources;
    }

    /// The drivers as the system lists them, but with the driver's own log turned off: Debian turns the
    /// PostgreSQL driver's on, and each process that used it would leave a file in the temporary folder.
    DataSources()
    {
        const QString folder = qEnvironmentVariable("ODBCSYSINI", "/etc");
        QFile system(folder + "/odbcinst.ini");
        QByteArray drivers = system.open(QIODevice::ReadOnly) ? system.readAll() : QByteArray();
        // If the system's file cannot be read, the list of drivers is empty.
        drivers.replace("CommLog=1", "CommLog=0");
        const QString file = directory_.Write("drivers/odbcinst.ini", drivers);
        // ODBCSYSINI names a folder, so the file name is cut off here; ODBCINI below names the
        // file itself.
        qputenv("ODBCSYSINI", file.left(file.lastIndexOf(u'/')).toLocal8Bit());
    }

    QString Path(const QString& name) const { return directory_.Path(name); }
    QString NewName() { return QString("Source%1").arg(++count_); }

    /// No settings remove the data source.
    void Set(const QString& name, const QStringList& settings)
    {
        // The file is rewritten whole from this map at each change, so the other data sources stay
        // in it. A removed one keeps an empty entry, which adds nothing to the text.
        sections_[name] =
            settings.isEmpty() ? QString() : QString("[%1]\n%2\n").arg(name, settings.join('\n'));
        QString text;
        for (const auto& [section, lines] : sections_)
            text += lines;
        // Names of files in the settings keep their bytes, also those that are not UTF-8.
        qputenv("ODBCINI", directory_.Write("odbc.ini", EncodeFileName(text)).toLocal8Bit());
    }

private:
    ScratchDirectory directory_;
    std::map<QString, QString> sections_;
    int count_ = 0;
};

// Lets tests reach the code for drivers that cannot scroll, while the connection behind it is a
// real one.
class ForwardOnlyConnection final : public SQLConnection {
    bool Scrollable() const override { return false; }
};

void Run(SQLStatement& statement)
{
    // Only an outright failure is raised; other results pass.
    if (statement.Execute() == SQLResult::Failure)
        throw Error(statement.SQLString() + ": " + statement.ErrInfo()->ErrorMessage());
}

} // namespace

SqlDatabase::SqlDatabase(const QString& dataSource)
    : dataSource_(dataSource.isEmpty() ? DataSources::Private().NewName() : dataSource)
{
}

SqlDatabase::~SqlDatabase()
{
    Publish({});
}

void SqlDatabase::Publish(const QStringList& settings) const
{
    DataSources::Private().Set(dataSource_, settings);
}

std::shared_ptr<SQLConnection> SqlDatabase::LogIn(std::shared_ptr<SQLConnection> connection) const
{
    // UserID and Password are virtual, so each kind of database supplies its own login.
    if (!connection->Connect(dataSource_, UserID(), Password()))
        throw Error(connection->ErrInfo()->ErrorMessage());
    return connection;
}

std::shared_ptr<SQLConnection> SqlDatabase::Connect() const
{
    return LogIn(std::make_shared<SQLConnection>());
}

std::shared_ptr<SQLConnection> SqlDatabase::ConnectForwardOnly() const
{
    return LogIn(std::make_shared<ForwardOnlyConnection>());
}

void SqlDatabase::Execute(const QStringList& statements) const
{
    // The statements share one connection, and the first that fails keeps the rest from running.
    SQLStatement statement(Connect());
    for (const QString& text : statements) {
        statement.SetSQLString(text);
        Run(statement);
    }
}

void SqlDatabase::ExecuteScript(const QString& file) const
{
    // Only a semicolon directly before a line feed ends a statement: "a; b;\nc;\n" gives "a; b"
    // and "c".
    Execute(QString::fromUtf8(ReadFile(file)).split(";\n", Qt::SkipEmptyParts));
}

QString SqlDatabase::Ask(const QString& query) const
{
    SQLStatement statement(Connect(), query);
    Run(statement);
    const auto answer = std::make_shared<ColumnBuffer>(SQLType::VarChar, 1000);
    // A query without rows counts as an error, so Ask needs one that returns at least one row.
    if (!statement.BindCol(1, answer) || !Succeeded(statement.Fetch()))
        throw Error(query + " has no answer");
    return answer->Text();
}

// The driver manager caches settings for some seconds, so a name that is used again keeps its file.
SqliteDatabase::SqliteDatabase(const QString& dataSource, const QString& file, const QString& database)
    : SqlDatabase(dataSource),
      file_(file.isEmpty() ? DataSources::Private().Path(DataSource() + ".db") : file)
{
    // An empty file is an empty database, and the driver creates none where the file is missing.
    const int made = ::open(EncodeFileName(file_).constData(), O_WRONLY | O_CREAT, 0600);
    // The file was opened without truncation, so a database that is already in it is kept.
    if (made < 0)
        throw Error("cannot create " + file_ + ": " + qt_error_string(errno));
    ::close(made);
    Publish({"Driver=SQLite3", "Database=" + (database.isEmpty() ? file_ : database), "SyncPragma=OFF"});
}

SqliteDatabase::~SqliteDatabase()
{
    ::unlink(EncodeFileName(file_).constData());
}

QString SqliteDatabase::SlowQuery() const
{
    // The recursion has no end condition, and the count needs all its rows, so the query runs
    // until it is cancelled.
    return "SELECT count(*) FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i "
           "FROM n)";
}

PostgresDatabase::PostgresDatabase(const QString& dataSource, const QStringList& settings)
    : SqlDatabase(dataSource)
{
    // One server serves all databases of the process; it is started by the first and destroyed at
    // exit.
    static const PostgresServer server;
    server.CreateDatabase(DataSource());
    // The server name is a directory, which makes the driver connect through a Unix socket. The
    // port is still needed, as it is part of the socket's file name.
    Publish(settings + QStringList{"Driver=PostgreSQL Unicode", "Servername=" + server.SocketDirectory(),
                                   "Port=5432", "Database=" + DataSource(), "BoolsAsChar=0", "CommLog=0"});
}

QString PostgresDatabase::UserID() const
{
    return PostgresServer::user;
}

QString PostgresDatabase::Password() const
{
    return PostgresServer::password;
}

QString PostgresDatabase::SlowQuery() const
{
    return "SELECT 1 FROM pg_sleep(600)";
}

int PostgresDatabase::SlowQueriesRunning() const
{
    // This counts sleeping sessions on the whole server, in other databases too. The asking
    // session is not asleep and does not count itself.
    return Ask("SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep'").toInt();
}

void PostgresDatabase::BreakConnections() const
{
    // The asking session is left out, or it would end itself before answering. The timeout of
    // 60000 milliseconds makes the server wait for each session to end instead of only signalling
    // it.
    Ask("SELECT count(pg_terminate_backend(pid, 60000)) FROM pg_stat_activity "
        "WHERE datname = current_database() AND pid <> pg_backend_pid()");
}

std::unique_ptr<SqlDatabase> MakeDatabase(const std::string& kind)
{
    if (kind == "SQLite")
        return std::make_unique<SqliteDatabase>();
    // Any kind other than "SQLite" ends up here, a misspelt one included.
    return std::make_unique<PostgresDatabase>();
}

} // namespace tessaly::test
