/*
 * Checks the window that lists the first values of a field, for DBF tables and for SQL tables.
 * Browse takes the whole path from the builder: it chooses a field, clicks the Browse button and
 * copies what the browser shows before closing it. The tests compare title, type description and
 * values, and for DBF also that the report's own table is left as it was. Fields that cannot be
 * read are tested on browsers constructed directly.
 */
#include "ui/expressionbuilder/fld_browse_dlg.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/support/texts/drawobjects.h"
#include "harness/dbf_writer.h"
#include "harness/dialogs.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"
#include "harness/sql_databases.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/runtime/date.h"
#include "ui/expressionbuilder/exp_builder_dlg.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Shown {
    QString title;
    QString info;
    QStringList values;
};

// Takes the texts out into a Shown of its own, because some callers pass a temporary browser that
// is gone after the call.
Shown ShownIn(const DialogWindow& browser)
{
    return {browser.windowTitle(), browser.TextValue("Info"), browser.List("TheListBox1").Texts()};
}

/// What the builder's Browse button shows for a field.
Shown Browse(ExpressionScope& section, const QString& field)
{
    Shown shown;
    // Has to be in place before BrowseBtn is clicked, since it is what reads and closes the
    // browser. If no browser opens, the result stays empty and the caller's checks fail.
    const auto user = Drive<tsFldBrowseDlg>([&](tsFldBrowseDlg& browser) {
        shown = ShownIn(browser);
        Click(browser, "CloseBtn");
    });
    tsExpBuilderDlg builder(nullptr, {"", section, ""});
    Open(builder);
    Choose(builder, "FieldListBox", field);
    Click(builder, "BrowseBtn");
    return shown;
}

TEST(FieldBrowser, ShowsTheFirstValuesOfADbfFieldAndLeavesTheReportsTableAlone)
{
    const ScratchDirectory folder;
    // More records than the 100 values that are listed. Just the first is filled, so the second
    // value shows how an empty field of each type looks.
    std::vector<Row> rows(250);
    rows[0] = {QString(90, u'x'), 5.5, SToD(u"20240229"), true, "one\r\ntwo"};
    MakeTable(folder.Path("stock.dbf"), "DBFCDX", Structure("NAME C 90, PRICE N 10 2, DUE D, SOLD L, NOTE M"),
              rows);
    ReportDocument report;
    report.cDefaultDataPath = folder.Path();
    tsSection& section = AddSection(report, "STOCK.DBF");
    ASSERT_TRUE(report.Connect2Source());
    WorkArea& table = Area(section.DataSource()->oPrimary->nArea);
    // A browser that moved the report's table off record 7, or left a work area of its own open,
    // would show in the two checks at the end.
    table.GoTo(7);
    const int freeArea = FreeAreaNumber();

    // Texts are cut at 80 characters though the description gives the full 90, and a line break in
    // a memo becomes a space. Empty numbers and logicals show as 0.00 and F, the other types as
    // <null>.
    const QString cases[][4] = {
        {"Name", "Character,  Length = 90", QString(80, u'x'), "<null>"},
        {"Price", "Numeric,  Length = 10,  Decimals = 2", "5.50", "0.00"},
        {"Due", "Date,  Length = 8", "20240229", "<null>"},
        {"Sold", "Logical,  Length = 1", "T", "F"},
        {"Note", "Memo", "one two", "<null>"},
    };
    for (const auto& [field, info, first, empty] : cases) {
        const Shown shown = Browse(section, "STOCK." + field);
        EXPECT_EQ(shown.title, "STOCK." + field.toUpper());
        EXPECT_EQ(shown.info, info);
        EXPECT_EQ(shown.values.size(), 100);
        EXPECT_THAT(shown.values.mid(0, 2), ElementsAre(first, empty));
    }
    EXPECT_EQ(table.RecNo(), 7U);
    EXPECT_EQ(FreeAreaNumber(), freeArea);
}

TEST(FieldBrowser, HasNoValuesOfATableThatIsUnknownOrDoesNotOpen)
{
    // With no origin for the table, the list holds a single line saying so. An origin that fails
    // to open, as in the loop below, leaves both list and description empty.
    EXPECT_THAT(ShownIn(tsFldBrowseDlg(nullptr, "GONE", "NAME", std::nullopt)).values,
                ElementsAre(tsLangString(Text::InvalidValue)));

    const SqliteDatabase database;
    for (const TableOrigin& table :
         {TableOrigin{"gone.dbf", "DBFCDX", nullptr}, TableOrigin{"gone", "", database.Connect()}}) {
        const Shown shown = ShownIn(tsFldBrowseDlg(nullptr, "GONE", "NAME", table));
        EXPECT_THAT(shown.values, IsEmpty());
        EXPECT_EQ(shown.info, "");
    }
}

class ColumnBrowser : public testing::TestWithParam<std::string> {};

TEST_P(ColumnBrowser, ShowsAColumnOfATableThatGoesByAnotherName)
{
    const auto database = MakeDatabase(GetParam());
    // A name with a space and a column called select work only between delimiters, hence
    // cSQLColDelim below. The first row has n = 0 and the last statement adds 1 to 150 with the
    // other columns null, so the value at index 99 is 99.
    database->Execute({
        R"(CREATE TABLE "order lines" ("select" VARCHAR(12), amount NUMERIC(8,2), due DATE, n INTEGER))",
        R"(INSERT INTO "order lines" VALUES ('nail', 1234.25, '2024-02-29', 0))",
        R"(INSERT INTO "order lines" (n) WITH RECURSIVE up(n) AS
           (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < 150) SELECT n FROM up)",
    });
    ReportDocument report;
    tsSection& section = AddSection(report);
    section.SetDataSource(std::make_unique<tsDataSource>(section, report));
    // Is filled in before SetPrimary takes it, as the move leaves this pointer null. The address
    // handed to the tsSQLTable stays good, because the query object itself does not move.
    auto query = std::make_unique<tsSQLQuery>(section.DataSource(), database->DataSource());
    query->SetStoredLogin({database->UserID(), database->Password()});
    query->cAbsName = "Query";
    query->cSQLColDelim = '"';
    query->oPrimary = std::make_unique<tsSQLTable>(query.get());
    query->oPrimary->cTable = "order lines";
    query->oPrimary->cAbsName = "Lines";
    section.DataSource()->SetPrimary(std::move(query));
    ASSERT_TRUE(report.Connect2Source());

    const Shown names = Browse(section, "Lines.Select");
    EXPECT_EQ(names.title, "select");
    EXPECT_EQ(names.info, "Character,  Length = 12");
    EXPECT_EQ(names.values.size(), 100);
    EXPECT_THAT(names.values.mid(0, 2), ElementsAre("nail", "<null>"));
    EXPECT_EQ(Browse(section, "Lines.Due").values.value(0), "20240229");
    EXPECT_EQ(Browse(section, "Lines.N").values.value(99), "99");

    const Shown amounts = Browse(section, "Lines.Amount");
    EXPECT_EQ(amounts.values.value(0), "1234.25");
    // The description of the numeric column is compared for PostgreSQL alone; its value must be
    // the same for both databases.
    if (GetParam() == "PostgreSQL") {
        EXPECT_EQ(amounts.info, "Numeric,  Length = 8,  Decimals = 2");
    }
}

// The parameter becomes part of the test's name, so a new one may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Databases, ColumnBrowser, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& kind) { return kind.param; });

} // namespace
} // namespace tessaly::test
