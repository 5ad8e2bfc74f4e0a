/*
 * Runs the ODBC classes against real databases and checks values, scrolling, errors, cancelling,
 * catalogue lists, and which files count as inputs once a connection is open. The Odbc cases run
 * once for SQLite and once for PostgreSQL, with isSqlite choosing where the two differ. Open takes
 * a statement through options, preparation, execution and binding, and the buffers that it returns
 * are filled anew by later fetches. The reason for a failed call is read from ErrInfo of the
 * statement, connection or list that it was made on.
 */
#include "harness/scratch.h"
#include "harness/sql_databases.h"
#include "platform/odbc/column_buffer.h"
#include "platform/odbc/odbc_settings.h"
#include "platform/odbc/sql_catalog.h"
#include "platform/odbc/sql_statement.h"
#include "platform/os/file_identity.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly::test {
namespace {

using testing::HasSubstr;
using Buffers = std::vector<std::shared_ptr<ColumnBuffer>>;

/// Executes as a report does, and binds every column with room for so many characters.
Buffers Open(SQLStatement& statement, int length = 20)
{
    statement.SetStatementOption(SQLStatementOption::Concurrency, SQLConcurReadOnly);
    statement.SetStatementOption(SQLStatementOption::CursorType, SQLCursorDynamic);
    EXPECT_TRUE(statement.Prepare());
    statement.SetStatementOption(SQLStatementOption::AsyncEnable, true);
    SQLResult result;
    // While a statement runs asynchronously, calling Execute again asks for the state of the same
    // run and does not start another.
    while ((result = statement.Execute()) == SQLResult::StillExecuting) {
    }
    statement.SetStatementOption(SQLStatementOption::AsyncEnable, false);
    EXPECT_TRUE(Succeeded(result)) << statement.ErrInfo()->ErrorMessage();

    Buffers buffers;
    // Columns count from 1 and the vector from 0, so row[3] in the tests is the fourth column.
    for (int column = 1; column <= statement.ColumnCount(); ++column) {
        buffers.push_back(std::make_shared<ColumnBuffer>(statement.DescribeCol(column).value().type, length));
        EXPECT_TRUE(statement.BindCol(column, buffers.back()));
    }
    return buffers;
}

std::string Message(const std::optional<SQLErrorInfo>& error)
{
    return error ? error->ErrorMessage().toStdString() : "(no error)";
}

class Odbc : public testing::TestWithParam<std::string> {
protected:
    // GoogleTest makes a new fixture for every test, so each one can create its table t afresh.
    const std::unique_ptr<SqlDatabase> database = MakeDatabase(GetParam());
    const bool isSqlite = GetParam() == "SQLite";
};

TEST_P(Odbc, DeliversEveryTypeAndNulls)
{
    database->Execute({
        QString("CREATE TABLE t (k integer, small smallint, big bigint, price numeric(12,2), ratio real, "
                "flag boolean, "
                "day date, stamp timestamp, word varchar(4), story text, picture %1)")
            .arg(isSqlite ? "blob" : "bytea"),
        QString("INSERT INTO t VALUES (1, -2, -9223372036854775807, 1234567890.12, 0.1, %1, '2024-02-29', "
                "'2024-03-01 12:30:45', 'Ж語😀ä', '%2', %3)")
            .arg(isSqlite ? "1" : "true", QString(30, u'語'), isSqlite ? "x'008041'" : "'\\x008041'"),
        "INSERT INTO t (k) VALUES (2)",
    });
    SQLStatement statement(database->Connect(), "SELECT * FROM t WHERE word = 'Ж語😀ä' OR k = 2 ORDER BY k");
    // Room for four characters cuts the story of 30 down to 4. The word keeps all of its four,
    // though the emoji makes it five UTF-16 units.
    const Buffers row = Open(statement, 4);

    ASSERT_TRUE(Succeeded(statement.Fetch())) << Message(statement.ErrInfo());
    EXPECT_EQ(row[1]->Number(), -2);
    // Compared as text, as a double cannot hold all 19 digits.
    EXPECT_EQ(row[2]->Text(), "-9223372036854775807");
    EXPECT_EQ(row[3]->Number(), 1234567890.12);
    EXPECT_EQ(row[4]->Number(), 0.1);
    EXPECT_EQ(row[5]->Type(), SQLType::Bit);
    EXPECT_TRUE(row[5]->Logical());
    EXPECT_EQ(row[6]->Type(), SQLType::Date);
    EXPECT_EQ(row[6]->Day(), Date(2024, 2, 29));
    EXPECT_EQ(row[7]->Type(), SQLType::Timestamp);
    EXPECT_EQ(row[7]->Text(), "2024-03-01 12:30:45");
    EXPECT_EQ(row[8]->Text(), "Ж語😀ä");
    EXPECT_EQ(row[9]->Text(), "語語語語");
    // The bytes 00 80 41 are read as Windows-1252, where 80 is the euro sign. The length is given
    // because the literal begins with a null character.
    EXPECT_EQ(row[10]->Text(), QString::fromUtf16(u"\0€A", 3));

    std::vector<QByteArray> kept;
    for (const auto& column : row)
        kept.push_back(column->Bytes().toByteArray());
    ASSERT_TRUE(Succeeded(statement.Fetch()));
    // Column 0 is the key, which the second row does have. Setting the kept bytes must turn a null
    // buffer back into the value.
    for (std::size_t column = 1; column < row.size(); ++column) {
        EXPECT_TRUE(row[column]->IsNull()) << column;
        row[column]->SetBytes(kept[column]);
        EXPECT_EQ(row[column]->Bytes().toByteArray(), kept[column]);
    }
    EXPECT_EQ(statement.Fetch(), SQLResult::NoData);
}

TEST_P(Odbc, ADayOutsideTheCalendarIsTheEmptyDate)
{
    // What the drivers deliver for years before 1 and after 9999, beside two days that are in range.
    const QString days = isSqlite
                             ? "('2024-02-29 23:59:59'), ('1111111-11-11'), ('0044-03-15 BC'), ('0001-01-01')"
                             : "('2024-02-29 23:59:59'), ('-infinity'), ('0044-03-15 BC'), ('0001-01-01')";
    database->Execute({"CREATE TABLE t (at timestamp)", "INSERT INTO t VALUES " + days});
    SQLStatement statement(database->Connect(), "SELECT at FROM t");
    const Buffers row = Open(statement);
    // Rows two and three lie outside the years 1 to 9999 and give Date(), while the first day of
    // year 1 is still in range. A time of 23:59:59 does not push the first row into the next day.
    for (const Date day : {Date(2024, 2, 29), Date(), Date(), Date(1, 1, 1)}) {
        ASSERT_TRUE(Succeeded(statement.Fetch())) << Message(statement.ErrInfo());
        EXPECT_EQ(row[0]->Day(), day) << row[0]->Text().toStdString();
    }
}

TEST_P(Odbc, ScrollsAndRunsAgain)
{
    database->Execute({"CREATE TABLE t (k integer)", "INSERT INTO t VALUES (1), (2), (3)"});
    const auto connection = std::make_shared<SQLConnection>();
    connection->SetConnectOption(SQLConnectOption::AccessMode, SQLReadOnly);
    ASSERT_TRUE(connection->Connect(database->DataSource(), database->UserID(), database->Password()));
    EXPECT_TRUE(connection->Scrollable());

    SQLStatement statement(connection, "SELECT k FROM t ORDER BY k");
    const Buffers row = Open(statement);
    using enum SQLFetchType;
    // A key of 0 stands for no row. Running past the end does not lose the cursor: after Absolute
    // 3 and a Next without a row, Absolute 2 still finds its row and Next goes on to 3. Absolute
    // -1 finds nothing here, although ODBC itself counts negative numbers from the end.
    for (const auto& [type, number, key] : {std::tuple{Next, 0, 1},
                                            {Absolute, 3, 3},
                                            {Next, 0, 0},
                                            {Absolute, 2, 2},
                                            {Next, 0, 3},
                                            {Absolute, 4, 0},
                                            {First, 0, 1},
                                            {Absolute, 0, 0},
                                            {Absolute, -1, 0}}) {
        const SQLResult result = statement.ExtendedFetch(type, number);
        EXPECT_EQ(result, key == 0 ? SQLResult::NoData : SQLResult::Success) << number;
        EXPECT_EQ(Succeeded(result) ? row[0]->Number() : 0, key);
    }

    // The buffers and the cursor belong to the old result, so both go before the statement gets
    // new text.
    statement.FreeStmt(SQLFreeOption::Unbind);
    statement.FreeStmt(SQLFreeOption::Close);
    statement.SetSQLString("SELECT k FROM t WHERE k > 9");
    Open(statement);
    for (const SQLFetchType type : {Next, First, Absolute})
        EXPECT_EQ(statement.ExtendedFetch(type, 1), SQLResult::NoData);
}

TEST_P(Odbc, FailuresCarryTheDriversMessage)
{
    const auto connection = database->Connect();
    SQLStatement statement(connection, "SELECT * FROM nowhere");
    EXPECT_EQ(statement.Execute(), SQLResult::Failure);
    EXPECT_THAT(Message(statement.ErrInfo()), HasSubstr("nowhere"));

    statement.SetSQLString("SELECT 1");
    Open(statement);
    EXPECT_FALSE(statement.ErrInfo());
    EXPECT_FALSE(statement.DescribeCol(2));

    // The statement outlives the link to the database, and must then report a failure.
    connection->Disconnect();
    EXPECT_EQ(statement.Fetch(), SQLResult::Failure);
    EXPECT_THAT(Message(statement.ErrInfo()), HasSubstr("no connection"));

    // The name stays although connecting failed. State IM002 is ODBC's for a data source that is
    // not found.
    EXPECT_FALSE(connection->Connect("Unknown"));
    EXPECT_EQ(connection->ErrInfo()->SQLState(), "IM002");
    EXPECT_EQ(connection->DataSource(), "Unknown");
}

TEST_P(Odbc, CancelEndsASlowStatement)
{
    SQLStatement statement(database->Connect(), database->SlowQuery());
    statement.SetStatementOption(SQLStatementOption::AsyncEnable, true);
    ASSERT_EQ(statement.Execute(), SQLResult::StillExecuting);
    EXPECT_TRUE(Succeeded(statement.Cancel()));
    SQLResult result;
    // Cancel only asks for the end; Execute is called until the run has really stopped, which
    // shows as a failure with the driver's message.
    while ((result = statement.Execute()) == SQLResult::StillExecuting) {
    }
    EXPECT_EQ(result, SQLResult::Failure);
    EXPECT_THAT(Message(statement.ErrInfo()), HasSubstr(isSqlite ? "interrupt" : "cancel"));

    statement.SetSQLString("SELECT 1");
    Open(statement);
    EXPECT_EQ(statement.Fetch(), SQLResult::Success);
}

TEST_P(Odbc, TheCatalogueTakesNamesLiterally)
{
    // In ODBC's search patterns _ stands for any one character and % for any number, so a_b taken
    // as a pattern would also find axb, and a% would find all three tables.
    database->Execute({"CREATE TABLE a_b (id integer, name varchar(30), day date)",
                       "CREATE TABLE axb (other integer)", "CREATE TABLE \"a%\" (größe integer)",
                       "CREATE VIEW v AS SELECT id FROM a_b"});
    const auto connection = database->Connect();
    const auto columnsOf = [&](const QString& table) {
        QStringList columns;
        for (SQLListColumns list(connection, {.name = table}); list.Fetch();) {
            const SQLColumnInfo column = list.Column();
            // A varchar shows its size and any other type the negative of its number, so the two
            // cannot be confused: name varchar(30) gives 30, an integer gives -4.
            columns << QString("%1 %2")
                           .arg(column.name)
                           .arg(column.type == SQLType::VarChar ? column.size : -int(column.type));
        }
        return columns.join(", ");
    };
    EXPECT_EQ(columnsOf("a_b"), "id -4, name 30, day -9");
    EXPECT_EQ(columnsOf("a%"), "größe -4");
    EXPECT_EQ(columnsOf("missing"), "");

    QStringList tables;
    for (SQLListTables list(connection); list.Fetch();)
        tables << list.Table().name;
    EXPECT_THAT(tables, testing::UnorderedElementsAre("a_b", "axb", "a%", "v"));
    EXPECT_EQ(connection->Info(SQLTextInfo::IdentifierQuote), "\"");
    EXPECT_TRUE(SQLListDataSources().contains(database->DataSource()));

    connection->Disconnect();
    SQLListColumns list(connection, {.name = "a_b"});
    // Fetch returns false at the end of a list as well as on failure; only ErrInfo tells them
    // apart.
    EXPECT_FALSE(list.Fetch());
    EXPECT_TRUE(list.ErrInfo());
}

INSTANTIATE_TEST_SUITE_P(, Odbc, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& test) { return test.param; });

TEST(OdbcFiles, TheFileOfADatabaseIsAnInputButTheNameOfAServersIsNone)
{
    const ScratchDirectory scratch;
    // The bytes E9 and F4 stand alone here, so the folder's name is not UTF-8 and is handled
    // through the system's calls.
    const QByteArray latin = QFile::encodeName(scratch.Path()) + "D\xe9p\xf4t";
    ASSERT_EQ(::mkdir(latin.constData(), 0700), 0);
    // Each its own file: a removed one could pass its inode on to the next.
    const auto plain = [&](int number) { return scratch.Path(QString("trading %1.db").arg(number)); };
    const auto encoded = [&](int number) {
        // The literal is split after the escape xe0, as the d that follows is a hexadecimal digit
        // and would be taken into it.
        return DecodeFileName(latin +
                              "/tr\xe0"
                              "ding" +
                              QByteArray::number(number));
    };
    // Each source pairs the file on disk with a way of naming it to SQLite: a path, a URI with
    // options, one with percent escapes, or one with a host. InputAt has to answer with the plain
    // file for all of them.
    const struct {
        QString file;
        QString database;
    } sources[] = {
        {plain(1), plain(1)},
        {plain(2), "file:" + plain(2) + "?mode=ro"},
        {plain(3), "file://" + QString(QUrl::toPercentEncoding(plain(3), "/")) + "?mode=ro#x"},
        {plain(4), "file://localhost" + plain(4)},
        {encoded(5), encoded(5)},
        {encoded(6), "file:" + encoded(6) + "?mode=ro"},
    };
    // A database that no connection has read yet, for each of them.
    const SqliteDatabase made({}, scratch.Path("made.db"));
    made.Execute({"CREATE TABLE t (a INTEGER)"});
    const QByteArray content = scratch.Read("made.db");
    for (const auto& [file, database] : sources) {
        const int copy = ::open(EncodeFileName(file).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(copy, 0);
        ASSERT_EQ(::write(copy, content.constData(), content.size()), content.size());
        ::close(copy);
        const SqliteDatabase named({}, file, database);
        // Opening the connection is enough to make the file an input; no statement is run.
        const auto connection = named.Connect();
        EXPECT_EQ(InputAt(file), file) << database.toStdString();
    }

    // A file that happens to have the name of a server's database is not the database.
    const PostgresDatabase server;
    const QString current = QDir::currentPath();
    // In this folder the server's data source name, taken as a relative path, does lead to a file.
    QDir::setCurrent(scratch.Path());
    const QString same = scratch.Write(server.DataSource(), "a report's output");
    const auto connection = server.Connect();
    QDir::setCurrent(current);
    EXPECT_FALSE(InputAt(same));
    // Qt cannot remove a folder whose name is not UTF-8.
    EXPECT_EQ(::rmdir(latin.constData()), 0);
}

TEST(OdbcFiles, TheSettingsThatFindTheDataSourceAreInputs)
{
    const SqliteDatabase database;
    const auto connection = database.Connect();
    // These variables lead to the settings of the driver manager, which are read while connecting.
    const QString sources = qEnvironmentVariable("ODBCINI");
    const QString drivers = qEnvironmentVariable("ODBCSYSINI") + "/odbcinst.ini";
    for (const QString& settings : {sources, drivers})
        EXPECT_EQ(InputAt(settings), settings);
}

// The driver manager cuts a name that is too long for its own buffers, and then leaves it without an end.
TEST(OdbcFiles, ANameOfTheSettingsThatIsTooLongIsReadNoFurtherThanItGoes)
{
    const QByteArray before = qgetenv("ODBCINI");
    const QByteArray longName = '/' + QByteArray(6000, 'a');
    qputenv("ODBCINI", longName);
    const QStringList files = OdbcSettingsFiles();
    // Restored before the checks, as a failed ASSERT leaves the test at once.
    qputenv("ODBCINI", before);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_TRUE(longName.startsWith(files.front().toUtf8())) << files.front().size();
}

TEST(OdbcFiles, ADatabaseFileThatIsMissingIsNotMade)
{
    const ScratchDirectory scratch;
    const QString missing = scratch.Path("missing.db");
    // SQLite would create the file for mode=rwc, yet the connection is to be refused and nothing
    // made.
    for (const QString& database : {missing, "file:" + missing + "?mode=rwc"}) {
        const SqliteDatabase named({}, scratch.Path("other.db"), database);
        SQLConnection connection;
        EXPECT_FALSE(connection.Connect(named.DataSource()));
        ASSERT_TRUE(connection.ErrInfo());
        EXPECT_THAT(connection.ErrInfo()->ErrorMessage().toStdString(),
                    HasSubstr("The database file " + missing.toStdString() + " of the data source"));
        EXPECT_FALSE(QFile::exists(missing)) << database.toStdString();
    }
    // A database of the moment has no file.
    const SqliteDatabase inMemory({}, scratch.Path("other.db"), ":memory:");
    EXPECT_TRUE(SQLConnection().Connect(inMemory.DataSource()));
}

TEST(OdbcServer, ARefusedLoginIsToldFromOtherFailures)
{
    const PostgresDatabase database;
    SQLConnection connection;
    for (const auto& [user, password] : {std::pair<QString, QString>{database.UserID(), "hunter2"},
                                         {database.UserID(), ""},
                                         {"stranger", "hunter2"},
                                         {"", ""}}) {
        EXPECT_FALSE(connection.Connect(database.DataSource(), user, password));
        EXPECT_TRUE(connection.ErrInfo()->LoginRefused()) << Message(connection.ErrInfo());
        EXPECT_THAT(Message(connection.ErrInfo()), testing::Not(HasSubstr("hunter2")));
    }
    EXPECT_TRUE(connection.Connect(database.DataSource().toUpper(), database.UserID(), database.Password()));
    EXPECT_EQ(connection.Password(), database.Password());
    EXPECT_FALSE(connection.ErrInfo());

    // A server that cannot be reached is a different failure from one that turns the user away.
    const PostgresDatabase unreachable({}, {"Port=1"});
    EXPECT_FALSE(connection.Connect(unreachable.DataSource(), database.UserID(), database.Password()));
    EXPECT_FALSE(connection.ErrInfo()->LoginRefused());
}

TEST(OdbcServer, DisconnectingEndsARunningStatementOnTheServer)
{
    const PostgresDatabase database;
    const auto connection = database.Connect();
    SQLStatement statement(connection, database.SlowQuery());
    statement.SetStatementOption(SQLStatementOption::AsyncEnable, true);
    // StillExecuting alone says only that the driver is waiting, so this goes on until the server
    // itself counts the query as running.
    do
        ASSERT_EQ(statement.Execute(), SQLResult::StillExecuting);
    while (database.SlowQueriesRunning() == 0);

    // The count is taken right after, so the query must be gone by the time Disconnect returns.
    connection->Disconnect();
    EXPECT_EQ(database.SlowQueriesRunning(), 0);
}

TEST(OdbcServer, AConnectionLostAmongTheRowsIsNoEndOfData)
{
    const PostgresDatabase database({}, PostgresDatabase::RowByRow());
    for (const bool scrolling : {false, true}) {
        SQLStatement statement(database.Connect(), "SELECT * FROM generate_series(1, 50)");
        const auto fetch = [&] {
            return scrolling ? statement.ExtendedFetch(SQLFetchType::Next) : statement.Fetch();
        };
        Open(statement);
        SQLResult result = fetch();
        database.BreakConnections();
        // Rows already delivered may still be fetched after the break. The first result that is no
        // success must be a failure, since NoData would pass off a part of the rows as the whole.
        while (Succeeded(result))
            result = fetch();
        EXPECT_EQ(result, SQLResult::Failure);
        EXPECT_THAT(Message(statement.ErrInfo()), HasSubstr("connection"));
    }
}

} // namespace
} // namespace tessaly::test
