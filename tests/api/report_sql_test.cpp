/*
 * Prints reports over SQLite and PostgreSQL tables and checks the text of the PDF, the outcome of
 * the run and the messages shown. A design is built in memory, saved to a scratch file and opened
 * from there by TsReport, so what is tested has been through a report file. SqlReport holds the
 * helpers for this, and SqlPrint builds on it to repeat its tests for both databases and both
 * kinds of cursor. Prompted() gathers messages over several runs, so tests that expect some empty
 * it before they look again.
 */
#include "api/tessaly.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/sql/sql_table.h"
#include "engine/drawobjects/picture.h"
#include "harness/dbf_writer.h"
#include "harness/expressions.h"
#include "harness/host.h"
#include "harness/pdf.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"
#include "harness/sql_databases.h"
#include "platform/odbc/sql_statement.h"

#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>

#include <csignal>
#include <functional>
#include <utility>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A query on one table, which stores no login.
std::unique_ptr<tsSQLQuery> QueryOn(const SqlDatabase& database, const QString& table, tsDataSource* source,
                                    tsRDDTable* parent = nullptr)
{
    auto query = std::make_unique<tsSQLQuery>(source, database.DataSource(), QString(), parent);
    query->oPrimary = std::make_unique<tsSQLTable>(query.get());
    // The one name goes into all three members, and the reports name their fields by it, as in
    // people.name.
    query->oPrimary->cTable = query->oPrimary->cAbsName = query->cSQLFrom = table;
    return query;
}

// The data source has to be in place first, because the query is built with a pointer to it. The
// section's data source owns the query, so the returned reference is good only while that stays.
// The cast holds because QueryOn has just made the object.
tsSQLQuery& UseQuery(tsSection& section, const SqlDatabase& database, const QString& table)
{
    section.SetDataSource(std::make_unique<tsDataSource>(section, section.oTsReport));
    section.DataSource()->SetPrimary(QueryOn(database, table, section.DataSource()));
    return static_cast<tsSQLQuery&>(*section.DataSource()->oPrimary);
}

void AddLine(tsSection& section, BandType band, const QString& expression)
{
    AddField(FixedBand(section, band, 20), expression, {0, 0, 700, 20});
}

struct SqlReport : testing::Test {
    /// A list of the names in the table "people", which stores no login.
    QString ListFile(const SqlDatabase& database)
    {
        // The rows are out of order and hold Bea twice with different ages, so that sorting,
        // grouping and DISTINCT each show in the printed names.
        database.Execute({"CREATE TABLE people (name VARCHAR(8), age INTEGER)",
                          "INSERT INTO people VALUES ('Bea', 30), ('Al', 40), ('Bea', 9)"});
        return ListOf(database);
    }

    /// The same report over a database that has the table already.
    QString ListOf(const SqlDatabase& database)
    {
        ReportDocument list;
        tsSection& section = AddSection(list);
        // Sorts by the first column selected, which is the name until a test puts another column
        // before it.
        UseQuery(section, database, "people").cSQLOrderBy = "1";
        AddField(Band(section, BandType::Body), "people.name");
        return scratch.Write("list.rpt", Saved(list));
    }

    QStringList PrintedLines(TsReport& report)
    {
        // A run that fails or finds no rows makes no file, and an older PDF left here would pass
        // for its result.
        QFile::remove(pdf);
        report.PrinterDevice().PromptForFile = false;
        report.Print({.printFile = pdf});
        // An empty list stands for a refused run as well as for one without rows; tests that must
        // tell them apart look at LastOutcome too.
        return QFile::exists(pdf) ? Pdf(pdf).Lines(1) : QStringList();
    }

    QString Printed(TsReport& report) { return PrintedLines(report).join(' '); }

    ScratchDirectory scratch;
    QString pdf = scratch.Path("out.pdf");
};

TEST_F(SqlReport, EachClauseChangesWhatIsPrinted)
{
    using Change = std::function<bool(TsReport&)>;
    // DISTINCT folds the two Beas while the name is the only column, but with all columns selected
    // their ages 30 and 9 keep them apart. With age as the first column, the order by column 1
    // becomes 9, 30, 40, hence Bea Bea Al. ABS(age - 20) gives 10 and 11 for the Beas and 20 for
    // Al. SQLite also takes the backquote around names, so that delimiter changes nothing.
    const std::pair<Change, const char*> cases[] = {
        {[](TsReport& r) { return r.SetSQLDistinct(true); }, "Al Bea"},
        {[](TsReport& r) { return r.SetSQLDistinct(true) && r.SetSQLAlwaysSelectAll(true); }, "Al Bea Bea"},
        {[](TsReport& r) { return r.SetSQLUserCols("age"); }, "Bea Bea Al"},
        {[](TsReport& r) { return r.SetSQLFrom("(SELECT 'Cy' AS name) people"); }, "Cy"},
        {[](TsReport& r) { return r.SetSQLTableWhere("age < 35"); }, "Bea Bea"},
        {[](TsReport& r) { return r.SetSQLFilterWhere("age > 35"); }, "Al"},
        {[](TsReport& r) { return r.SetSQLGroupBy("name"); }, "Al Bea"},
        {[](TsReport& r) { return r.SetSQLGroupBy("name") && r.SetSQLHaving("COUNT(*) > 1"); }, "Bea"},
        {[](TsReport& r) { return r.SetSQLUnion("SELECT 'Di'"); }, "Al Bea Di"},
        {[](TsReport& r) { return r.SetSQLOrderBy("ABS(age - 20)"); }, "Bea Bea Al"},
        {[](TsReport& r) { return r.SetSQLDelimiter("`"); }, "Al Bea Bea"},
        {[](TsReport& r) { return r.SetSQLFilterWhere("1 = 0"); }, ""},
    };

    const SqliteDatabase database;
    const QString file = ListFile(database);
    for (const auto& [change, names] : cases) {
        TsReport report(nullptr, file);
        // Printing before the change shows that a clause also takes effect on a report that has
        // already run its query. A new report for each case keeps the changes from adding up.
        EXPECT_EQ(Printed(report), "Al Bea Bea");
        EXPECT_TRUE(change(report));
        EXPECT_EQ(Printed(report), names);
    }
    // This covers the last case too: a report without rows prints nothing and says nothing about
    // it.
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(SqlReport, AStatementThatIsRefusedAbortsTheRun)
{
    const SqliteDatabase database;
    TsReport report(nullptr, ListFile(database));
    // SQLite does not accept this character around a name. The setter takes it all the same, and
    // the refusal comes when the statement runs.
    report.SetSQLDelimiter("#");
    EXPECT_EQ(report.SQLDelimiter(), Value("#"));
    EXPECT_EQ(Printed(report), "");
    EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed);
    EXPECT_EQ(Prompted().errors.size(), 1);
}

TEST_F(SqlReport, AMissingDataSourceIsToldOfOnceInEachRun)
{
    const SqliteDatabase database;
    ReportDocument written;
    tsSection& section = AddSection(written);
    // Replaces the name of the data source after the query is built, so that the driver manager is
    // asked for one that it does not have.
    UseQuery(section, database, "people").cDriver = "NoSuchSource";
    AddField(Band(section, BandType::Body), "people.name");
    TsReport report(nullptr, scratch.Write("missing.rpt", Saved(written)));
    // The second run must fail and tell of it again, so the report may neither repeat the message
    // within a run nor stay silent because it has told of it before.
    for (int run = 1; run <= 2; ++run) {
        EXPECT_EQ(Printed(report), "");
        EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed);
        const QStringList told = Prompted().Shown();
        Prompted().errors.clear();
        Prompted().messages.clear();
        ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
        EXPECT_THAT(told.front().toStdString(),
                    testing::AllOf(HasSubstr("NoSuchSource"), HasSubstr("Data source name not found")));
    }
}

TEST_F(SqlReport, WritesNothingOverTheFileOfItsDatabase)
{
    const SqliteDatabase database;
    TsReport report(nullptr, ListFile(database));
    // The run shows that the report can read its database before that same file is named as the
    // output.
    ASSERT_EQ(Printed(report), "Al Bea Bea");
    const QString file = database.File();
    const QByteArray before = ReadFile(file);
    report.Print({.printFile = file});
    EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed);
    report.PrintExport({.target = QString("HTML"), .fileName = file});
    EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed);
    EXPECT_TRUE(ReadFile(file) == before);
    const QString told = std::exchange(Prompted().errors, {}).join('|');
    // Two refusals are counted, one for the print file and one for the HTML export.
    EXPECT_EQ(told.count("Nothing was written to " + file + ": it is the file " + file), 2) << told;
    EXPECT_EQ(Printed(report), "Al Bea Bea");
}

TEST_F(SqlReport, ASaveGoesOverNeitherTheDatabaseNorTheSettingsThatFindItBeforeARunOrAfter)
{
    const SqliteDatabase database;
    // Called for the table that it creates; the report it writes is replaced further down by the
    // one over the copy.
    ListFile(database);
    // A copy that no connection of this process has read yet.
    const QString copy = scratch.Path("copy.db");
    ASSERT_TRUE(QFile::copy(database.File(), copy));
    const SqliteDatabase unread({}, copy);
    const QString file = ListOf(unread);
    // The driver manager finds the user's data sources in the file that this variable names.
    const QString settings = qEnvironmentVariable("ODBCINI");
    // The pass without a run has to come first, because a run reads the copy. In that pass the
    // report must know which files to spare without having printed from them.
    for (const bool afterARun : {false, true}) {
        TsReport report(nullptr, file);
        if (afterARun) {
            ASSERT_EQ(Printed(report), "Al Bea Bea");
        }
        // The journal, the log and the system's settings are not there, and would be read once they were.
        for (const QString& target : {copy, settings, copy + "-journal", copy + "-wal",
                                      qEnvironmentVariable("ODBCSYSINI") + "/odbc.ini"}) {
            // Whether the target was there is noted before the save. Afterwards a missing file
            // must still be missing, and one that was there must hold the same bytes.
            const bool there = QFile::exists(target);
            const QByteArray before = there ? ReadFile(target) : QByteArray();
            Prompted().errors.clear();
            Prompted().messages.clear();
            EXPECT_FALSE(report.WriteRpt2File(target)) << target.toStdString() << afterARun;
            EXPECT_THAT(Prompted().Shown().join('\n').toStdString(), HasSubstr(target.toStdString()));
            EXPECT_EQ(QFile::exists(target), there) << target.toStdString();
            if (there) {
                EXPECT_TRUE(ReadFile(target) == before) << target.toStdString();
            }
        }
    }
}

TEST_F(SqlReport, WritesNothingOverTheSettingsOrTheLogOfItsDatabase)
{
    const SqliteDatabase database;
    const QString file = ListFile(database);
    // SQLite keeps this mode in the database file, so the report's own connection uses it as well.
    // The -wal and -shm files vanish when the last connection closes, so the report that has
    // printed must stay open through the loop.
    database.Execute({"PRAGMA journal_mode=WAL"});
    TsReport report(nullptr, file);
    ASSERT_EQ(Printed(report), "Al Bea Bea");
    for (const QString& target :
         {qEnvironmentVariable("ODBCINI"), database.File() + "-wal", database.File() + "-shm"}) {
        // Without this check a target that is not there would make the test pass for the wrong
        // reason.
        ASSERT_TRUE(QFile::exists(target)) << target.toStdString();
        const QByteArray before = ReadFile(target);
        Prompted().errors.clear();
        report.Print({.printFile = target});
        EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed) << target.toStdString();
        EXPECT_THAT(Prompted().errors.join('\n').toStdString(),
                    HasSubstr("Nothing was written to " + target.toStdString()));
        EXPECT_TRUE(ReadFile(target) == before) << target.toStdString();
    }
    // The next report still finds its data source.
    TsReport next(nullptr, file);
    EXPECT_EQ(Printed(next), "Al Bea Bea");
}

// The journal and the log come and go while the database is open, and the driver manager reads the system's
// data sources wherever their file is there: a file made under such a name would be read as one.
TEST_F(SqlReport, MakesNoFileUnderTheNameOfALogOrOfTheSettingsThatIsNotThere)
{
    const SqliteDatabase database;
    const QString file = ListFile(database);
    // The driver manager makes the system's settings file, empty, when it looks there for a data source that
    // is not in the user's, as an earlier test of this program may have had it do.
    const QString systemSettings = qEnvironmentVariable("ODBCSYSINI") + "/odbc.ini";
    // The size is 0 for a missing file as well, and removing that does nothing. A file with
    // content is left alone, and the check in the loop then stops the test.
    if (QFileInfo(systemSettings).size() == 0)
        QFile::remove(systemSettings);
    TsReport report(nullptr, file);
    ASSERT_EQ(Printed(report), "Al Bea Bea");
    // The database stays in SQLite's default mode, where the journal exists only during a write
    // and there is no -wal file. After a run that has only read, all three names are therefore
    // free.
    for (const QString& target : {database.File() + "-journal", database.File() + "-wal", systemSettings}) {
        ASSERT_FALSE(QFile::exists(target)) << target.toStdString();
        Prompted().errors.clear();
        report.Print({.printFile = target});
        EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed) << target.toStdString();
        EXPECT_THAT(Prompted().errors.join('\n').toStdString(), HasSubstr(target.toStdString()));
        // Saving the report has to refuse the name just as printing does, and neither may leave
        // even an empty file behind.
        EXPECT_FALSE(report.WriteRpt2File(target)) << target.toStdString();
        EXPECT_FALSE(QFile::exists(target)) << target.toStdString();
    }
    TsReport next(nullptr, file);
    EXPECT_EQ(Printed(next), "Al Bea Bea");
}

TEST_F(SqlReport, AHostsConnectionIsUsedAndStaysOpen)
{
    const PostgresDatabase database;
    const auto connection = database.Connect();
    TsReport report(nullptr, ListFile(database));
    // A null connection is turned down, and the one given next is still taken.
    EXPECT_FALSE(report.SetSQLConnection(nullptr));
    EXPECT_TRUE(report.SetSQLConnection(connection));
    EXPECT_EQ(Printed(report), "Al Bea Bea");
    // The test holds the connection too, so it can see that closing the report did not disconnect
    // it.
    report.Close();
    EXPECT_TRUE(connection->Connected());
}

TEST_F(SqlReport, TheSampleHostTakesTheLoginFromItsEnvironment)
{
    const PostgresDatabase database;
    const QStringList arguments{"print", ListFile(database), "--output", pdf};
    // The host runs as a process of its own and inherits these variables.
    qputenv("TESSALY_USER", database.UserID().toUtf8());

    qputenv("TESSALY_PASSWORD", "mistaken");
    const HostResult refused = RunHost(arguments);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.errors.toStdString(), HasSubstr("authentication failed"));
    // The message may tell that the login failed but must not repeat the password.
    EXPECT_THAT(refused.errors.toStdString(), Not(HasSubstr("mistaken")));

    qputenv("TESSALY_PASSWORD", database.Password().toUtf8());
    // The arguments are those of the refused run; the password in the environment is all that
    // differs.
    EXPECT_EQ(RunHost(arguments).exitCode, 0);
    EXPECT_EQ(Pdf(pdf).Lines(1).join(' '), "Al Bea Bea");
    // The variables belong to the whole test program, so a host started by a later test would
    // inherit them.
    qunsetenv("TESSALY_USER");
    qunsetenv("TESSALY_PASSWORD");
}

TEST_F(SqlReport, ASignalAfterTheHostWaitedForTheDatabaseStillCancelsTheRun)
{
    const PostgresDatabase database;
    // In the FROM clause PostgreSQL runs the sleep once, so the statement keeps the host waiting
    // for about 5.5 seconds and then has 500 rows to give.
    database.Execute({"CREATE VIEW late AS SELECT n FROM generate_series(1, 500) AS n, pg_sleep(5.5)"});
    ReportDocument design;
    tsSection& section = AddSection(design);
    UseQuery(section, database, "late");
    AddLine(section, BandType::Body, "late.n");
    // Its warning on the first page tells that the wait is over.
    AddObject<tsPicture>(FixedBand(section, BandType::PageHeader, 40), {0, 0, 40, 40}).cSource = "gone.bmp";
    qputenv("TESSALY_USER", database.UserID().toUtf8());
    qputenv("TESSALY_PASSWORD", database.Password().toUtf8());

    // With 9999 copies to make, the run still has much to do after its first page, so the signal
    // finds it at work.
    HostProcess host(
        {"print", scratch.Write("late.rpt", Saved(design)), "--output", pdf, "--copies", "9999"});
    // waitForReadyRead watches the current read channel, which would otherwise be standard output,
    // and -1 lets it wait without limit. The signal is thus sent after the host's first words on
    // standard error, not after a guessed delay.
    host.setReadChannel(QProcess::StandardError);
    ASSERT_TRUE(host.waitForReadyRead(-1));
    kill(static_cast<pid_t>(host.processId()), SIGTERM);
    const HostResult result = host.Finish();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors.toStdString(), HasSubstr("cancelled"));
    EXPECT_FALSE(QFile::exists(pdf));
    qunsetenv("TESSALY_USER");
    qunsetenv("TESSALY_PASSWORD");
}

TEST_F(SqlReport, AConnectionLostAmongTheRowsAbortsTheRun)
{
    // The loss can show only if rows are still to come from the server when it happens. A driver
    // that had fetched the whole result beforehand would not notice it.
    const PostgresDatabase database({}, PostgresDatabase::RowByRow());
    database.Execute({"CREATE TABLE numbers AS SELECT generate_series(1, 500) AS n"});
    ReportDocument design;
    tsSection& section = AddSection(design);
    UseQuery(section, database, "numbers");
    AddVariable(section, "Rows", "0", "0");
    AddLine(section, BandType::Body, "numbers.n");
    const QString file = scratch.Write("numbers.rpt", Saved(design));

    // Pointers to member functions, so that the same steps run with a scrollable cursor and with a
    // forward-only one.
    for (const auto connect : {&SqlDatabase::Connect, &SqlDatabase::ConnectForwardOnly}) {
        TsReport report(nullptr, file);
        report.SetSQLConnection((database.*connect)());
        int rows = 0;
        // Counts its own calls and breaks the connections at the 200th alone, well short of the
        // table's 500 rows. The block refers to rows and database, so both must outlive the run.
        const Block hangUpOnALaterPage = [&] {
            if (++rows == 200)
                database.BreakConnections();
            return Value(rows);
        };
        report.SetVarUpdateExpression("Rows", Value(hangUpOnALaterPage));

        Printed(report);
        // The rows printed before the loss must not remain as a PDF that looks complete.
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed);
        EXPECT_THAT(std::exchange(Prompted().errors, {}).join('|').toStdString(), HasSubstr("connection"));
    }
}

TEST_F(SqlReport, AfterTheServerHungUpTheNextRunConnectsAgainUnlessTheConnectionIsTheHosts)
{
    const PostgresDatabase database;
    const QString file = ListFile(database);
    // This report is given a login and can connect by itself; the other one stores none and
    // depends on the connection that it is handed.
    TsReport own(nullptr, file, {}, {}, database.UserID(), database.Password());
    TsReport hosts(nullptr, file);
    const auto hostsConnection = database.Connect();
    hosts.SetSQLConnection(hostsConnection);
    // Both print once first, so that each has a connection in use when the server hangs up.
    for (TsReport* report : {&own, &hosts})
        ASSERT_EQ(Printed(*report), "Al Bea Bea");

    database.BreakConnections();
    for (TsReport* report : {&own, &hosts}) {
        // The run that meets the lost connection fails for both reports; what differs is the run
        // after it.
        EXPECT_EQ(Printed(*report), "");
        EXPECT_THAT(std::exchange(Prompted().errors, {}).join('|').toStdString(), HasSubstr("connection"));
    }
    // While the server refuses it, each run tries again.
    const auto setPassword = [admin = std::make_shared<SQLStatement>(database.Connect())](QString password) {
        admin->SetSQLString("ALTER ROLE CURRENT_USER PASSWORD '" + password.replace("'", "''") + "'");
        ASSERT_TRUE(Succeeded(admin->Execute()));
    };
    setPassword("changed");
    // The error is now about the login and no longer about the lost connection, which shows that
    // the report did try to connect again.
    EXPECT_EQ(Printed(own), "");
    EXPECT_THAT(std::exchange(Prompted().errors, {}).join('|').toStdString(), HasSubstr("authentication"));
    setPassword(database.Password());
    EXPECT_EQ(Printed(own), "Al Bea Bea");
    // The same server now accepts logins, yet this report does not replace the connection that its
    // host gave it.
    EXPECT_EQ(Printed(hosts), "");
    EXPECT_TRUE(hostsConnection->Lost());
    // Drops the message of the run just made, which the test expects but does not examine.
    Prompted().errors.clear();
}

/// Each test runs on both databases, with a scrollable cursor and without.
struct SqlPrint : SqlReport, testing::WithParamInterface<std::tuple<std::string, bool>> {
    SqlPrint()
    {
        // The values are ones that are easily spoiled on the way. 9007199254740993 is 2 to the
        // 53rd plus 1, which a double cannot hold, and -9223372036854775807 is next to the lowest
        // 64-bit number. The story has 20003 characters, more than a short buffer takes, and its
        // letters need two bytes each in UTF-8. C2 is NULL throughout apart from its code, and C3
        // has an empty story and no sales.
        database->Execute({
            "CREATE TABLE clients (code VARCHAR(2), name VARCHAR(9), born DATE, story TEXT)",
            "INSERT INTO clients VALUES ('C1', 'Łódź Жук', '1990-02-03', '" + QString(20000, u'ő') +
                "end'), ('C2', NULL, NULL, NULL), ('C3', 'Idle', NULL, '')",
            "CREATE TABLE sales (id INTEGER, code VARCHAR(2), amount NUMERIC(9,2), serial BIGINT, at "
            "TIMESTAMP)",
            "INSERT INTO sales VALUES (1, 'C1', 10.5, 9007199254740993, '2024-01-02 03:04:05'),"
            " (2, 'C2', -7, -9223372036854775807, NULL), (3, 'C1', NULL, NULL, '2023-06-07 00:00:01'),"
            " (4, 'C1', 99, 4, NULL)",
        });
    }

    // Holds for each test on this fixture, so a warning fails it even when the printed lines are
    // right.
    void TearDown() override { EXPECT_THAT(Prompted().Shown(), IsEmpty()); }

    /// Counts the pages first, so that the rows are walked twice.
    QStringList PrintOf(const ReportDocument& design)
    {
        TsReport report(nullptr, scratch.Write("report.rpt", Saved(design)));
        // A forward-only cursor cannot go back to its first row, so the second walk needs the rows
        // from somewhere else than the cursor that has passed them. The lines expected are the
        // same either way.
        report.SetSQLConnection(std::get<bool>(GetParam()) ? database->Connect()
                                                           : database->ConnectForwardOnly());
        report.SetSupport1ofN(true);
        return PrintedLines(report);
    }

    // Made before the constructor's body runs, which needs it to create the tables.
    const std::unique_ptr<SqlDatabase> database = MakeDatabase(std::get<std::string>(GetParam()));
};

// Two databases with two kinds of cursor make four instances of each test.
INSTANTIATE_TEST_SUITE_P(, SqlPrint,
                         testing::Combine(testing::Values("SQLite", "PostgreSQL"), testing::Bool()),
                         [](const auto& info) {
                             // Gives names such as SQLiteForward; the parts are joined without a
                             // hyphen or blank because GoogleTest does not allow those in a test
                             // name.
                             return std::get<0>(info.param) +
                                    (std::get<1>(info.param) ? "Scrollable" : "Forward");
                         });

// Filter and sort are done once with the optimising flags on and once with them off, and both ways
// must print the same lines.
TEST_P(SqlPrint, AJoinedFilteredAndSortedReportIsAlwaysTheSame)
{
    ReportDocument design;
    tsSection& section = AddSection(design);
    tsSQLQuery& query = UseQuery(section, *database, "clients");
    // The new table belongs to its parent's list of children; the reference serves to fill in the
    // join.
    tsSQLTable& sales = *query.oPrimary->aChildTables.emplace_back(
        std::make_unique<tsSQLTable>(&query, query.oPrimary.get()));
    sales.cTable = sales.cAbsName = "sales";
    sales.cRelationExp = sales.cParentExp = "code";
    sales.cRelOp = "=";
    sales.cJoinType = innerJoin;
    query.cSQLColDelim = "\"";
    // The clauses are generated from the tables, so the join has to be complete and the delimiter
    // set before these two calls.
    query.cSQLFrom = CreateFromClause(query.oPrimary.get(), query.cSQLColDelim);
    query.cSQLWhere = CreateTableWhereClause(query.oPrimary.get(), query.cSQLColDelim);

    AddGroup(section, "Client", "clients.code");
    AddLine(section, BandType::PageHeader, "'Sales'");
    AddLine(section, GroupHeaderType(0),
            "clients.code + ' ' + Trim(clients.name) + ' ' + DToS(clients.born)");
    // For C1 this gives 20003 and the last five characters, so a story that was cut short or
    // miscounted would show. For C2, whose story is NULL, it gives a length of 0 and nothing after
    // it.
    AddLine(section, GroupFooterType(0), "Str(Len(clients.story), 5) + ' ' + Right(clients.story, 5)");
    tsBand& body = FixedBand(section, BandType::Body, 20);
    AddField(body, "sales.id", {0, 0, 50, 20}, "9");
    AddField(body, "sales.amount", {100, 0, 80, 20}, "999.99");
    AddField(body, "sales.serial", {200, 0, 250, 20});
    AddField(body, "DToS(sales.at)", {500, 0, 100, 20});

    tsDataSource& source = *section.DataSource();
    // The names are written in another case than in the tables. The code has to come first, so
    // that the rows of a group stand together, and the ids then fall within it.
    source.SetSortOrder("Clients.Code, Sales.Id DESC", false);
    for (const bool byServer : {true, false}) {
        source.lOptimizeFilter = source.lOptimizeSort = byServer;
        source.cFilterExp = "sales.id <> 4";
        // Sale 4 is filtered out, which leaves C1 with 3 and 1, in that order, and C2 with 2. The
        // NULL amount and serial of sale 3 print as blanks, so its line has just the id and the
        // date. C3 is missing because the inner join finds no sales for it.
        EXPECT_THAT(PrintOf(design), ElementsAre("Sales", "C1 Łódź Жук 19900203", "3 20230607",
                                                 "1 10.50 9007199254740993 20240102", "20003 őőend", "C2",
                                                 "2 -7.00 -9223372036854775807", "0"));
        // The highest id is 4, so no row is left, and not even the page header is printed.
        source.cFilterExp = "sales.id > 4";
        EXPECT_THAT(PrintOf(design), IsEmpty());
    }
}

TEST_P(SqlPrint, AChildQueryUnderATablePrintsItsMatchingRows)
{
    ReportDocument design;
    // The codes are out of order on purpose: the lines expected below follow the records of the
    // table, not their sorted values.
    tsSection& section = AddSection(
        design, MakeTable(scratch.Path("cust.dbf"), "DBFNTX", Structure("NO C 6"), {{"C2"}, {"C3"}, {"C1"}}));
    tsRDDTable& table = *section.DataSource()->oPrimary;
    auto sales = QueryOn(*database, "sales", section.DataSource(), &table);
    sales->cSQLOrderBy = "id";
    // NO is six characters wide, so the table holds C2 followed by four blanks while the database
    // has just C2. The two must match in spite of the padding.
    sales->cRelationExp = "sales.code";
    sales->cParentExp = "cust.no";
    // The query's members are set before this line, because the move leaves sales empty.
    table.aChildTables.push_back(std::move(sales));
    AddField(FixedBand(section, BandType::Body, 20), "cust.no", {0, 0, 80, 20});
    AddField(Band(section, BandType::Body), "sales.id", {100, 0, 80, 20}, "9");

    // C3 has no sales and still prints once with its own code, while C1 repeats for sales 1, 3 and
    // 4 in the order of their ids.
    EXPECT_THAT(PrintOf(design), ElementsAre("C2 2", "C3", "C1 1", "C1 3", "C1 4"));
}

} // namespace
} // namespace tessaly::test
