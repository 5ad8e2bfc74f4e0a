#include "api/tessaly.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/sql/sql_table.h"
#include "harness/expressions.h"
#include "harness/host.h"
#include "harness/pdf.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"
#include "harness/sql_databases.h"

#include <QFile>
#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace tessaly::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct SqlReport : testing::Test {
    /// A list of the names in the table "people", which stores no login.
    QString ListFile(const SqlDatabase& database)
    {
        database.Execute({"CREATE TABLE people (name VARCHAR(8), age INTEGER)",
                          "INSERT INTO people VALUES ('Bea', 30), ('Al', 40), ('Bea', 9)"});
        ReportDocument list;
        tsSection& section = AddSection(list);
        section.SetDataSource(std::make_unique<tsDataSource>(section, list));
        auto query = std::make_unique<tsSQLQuery>(section.DataSource(), database.DataSource());
        query->oPrimary = std::make_unique<tsSQLTable>(query.get());
        query->oPrimary->cTable = query->oPrimary->cAbsName = query->cSQLFrom = "people";
        query->cSQLOrderBy = "1";
        section.DataSource()->SetPrimary(std::move(query));
        AddField(Band(section, BandType::Body), "people.name");
        return scratch.Write("list.rpt", Saved(list));
    }

    QString Printed(TsReport& report)
    {
        QFile::remove(pdf);
        report.PrinterDevice().PromptForFile = false;
        report.Print({.printFile = pdf});
        return QFile::exists(pdf) ? Pdf(pdf).Lines(1).join(' ') : QString();
    }

    ScratchDirectory scratch;
    QString pdf = scratch.Path("out.pdf");
};

TEST_F(SqlReport, EachClauseChangesWhatIsPrinted)
{
    using Change = std::function<bool(TsReport&)>;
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
        EXPECT_EQ(Printed(report), "Al Bea Bea");
        EXPECT_TRUE(change(report));
        EXPECT_EQ(Printed(report), names);
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(SqlReport, AStatementThatIsRefusedAbortsTheRun)
{
    const SqliteDatabase database;
    TsReport report(nullptr, ListFile(database));
    report.SetSQLDelimiter("#");
    EXPECT_EQ(report.SQLDelimiter(), Value("#"));
    EXPECT_EQ(Printed(report), "");
    EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed);
    EXPECT_EQ(Prompted().errors.size(), 1);
}

TEST_F(SqlReport, AHostsConnectionIsUsedAndStaysOpen)
{
    const PostgresDatabase database;
    const auto connection = database.Connect();
    TsReport report(nullptr, ListFile(database));
    EXPECT_FALSE(report.SetSQLConnection(nullptr));
    EXPECT_TRUE(report.SetSQLConnection(connection));
    EXPECT_EQ(Printed(report), "Al Bea Bea");
    report.Close();
    EXPECT_TRUE(connection->Connected());
}

TEST_F(SqlReport, TheSampleHostTakesTheLoginFromItsEnvironment)
{
    const PostgresDatabase database;
    const QStringList arguments{"print", ListFile(database), "--output", pdf};
    qputenv("TESSALY_USER", database.UserID().toUtf8());

    qputenv("TESSALY_PASSWORD", "mistaken");
    const HostResult refused = RunHost(arguments);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.errors.toStdString(), HasSubstr("authentication failed"));
    EXPECT_THAT(refused.errors.toStdString(), Not(HasSubstr("mistaken")));

    qputenv("TESSALY_PASSWORD", database.Password().toUtf8());
    EXPECT_EQ(RunHost(arguments).exitCode, 0);
    EXPECT_EQ(Pdf(pdf).Lines(1).join(' '), "Al Bea Bea");
    qunsetenv("TESSALY_USER");
    qunsetenv("TESSALY_PASSWORD");
}

} // namespace
} // namespace tessaly::test
