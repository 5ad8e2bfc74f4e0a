/*
 * Tests the design of SQL queries against real databases: joins, the clauses and their dialog,
 * connections, logins and queries related to DBF tables. Shop creates the data, SqlDesign adds
 * rows for it to the fixture's sources, and EachDatabase repeats its tests for SQLite and
 * PostgreSQL. The tests join tables or edit clauses through the popup and then compare the
 * statement shown, the query's members and the rows printed or previewed. Each test starts its own
 * report, except that EachDatabase does so in SetUp, where it also answers a login dialog if there
 * is a password.
 */
#include "designer/datasourcedesign/database_dlg.h"
#include "designer/datasourcedesign/design_fixture.h"
#include "designer/datasourcedesign/rdd_relationship_dlg.h"
#include "designer/datasourcedesign/sql_relationship_dlg.h"
#include "designer/datasourcedesign/sql_select_dlg.h"
#include "designer/datasourcedesign/sql_tables_dlg.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/printing/ptr_device.h"
#include "harness/page_records.h"
#include "harness/sql_databases.h"
#include "ui/prompts/login_dlg.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// Holds the database in a base class, so that it outlives the report.
struct Shop {
    explicit Shop(const std::string& kind) : database(MakeDatabase(kind))
    {
        // Abel has no pet, so an inner join leaves him out and a left outer join keeps him; the
        // tests rely on that difference.
        database->Execute({"create table people (pid integer, name varchar(10))",
                           "insert into people values (1, 'Cole'), (2, 'Abel'), (3, 'Bach')",
                           "create table pets (pid integer, pet varchar(10))",
                           "insert into pets values (1, 'cat'), (3, 'dog')"});
    }

    std::unique_ptr<SqlDatabase> database;
};

// Shop has to stay the first base: bases are built in order and destroyed in reverse, and the
// constructor needs the database to fill `sources`.
class SqlDesign : protected Shop, public DesignTest {
protected:
    explicit SqlDesign(const std::string& kind = "SQLite") : Shop(kind)
    {
        sources.push_back({"people", "People", database->DataSource(), true});
        // The same source is spelled with a leading space and in capitals, so joining Pets to
        // People also shows that the two spellings count as one.
        sources.push_back({"pets", "Pets", ' ' + database->DataSource().toUpper(), true});
    }

    // Throws std::bad_cast if the primary table is not a query.
    tsSQLQuery& Query() const { return dynamic_cast<tsSQLQuery&>(Primary()); }

    tsSQLTable& Join(tsSQLTable& parent, const QString& caption)
    {
        const auto user = Picks(caption);
        if (!Run(&parent, Text::AddSqlTableOption))
            throw Error("Not joined: " + caption);
        return *parent.aChildTables.back();
    }

    // Answers what the popup entry returns. A script that ends without OkBtn leaves the query as
    // it was.
    bool EditClauses(const std::function<void(tsSQLSelectDlg&)>& script)
    {
        const auto user = Drive<tsSQLSelectDlg>(script);
        return Run(&Primary(), Text::SqlOption);
    }

    // The viewer opens during the click, and its driver copies the text out before it closes.
    // Quotes are removed and white space is folded, so one expected text fits both databases.
    static QString Shown(tsSQLSelectDlg& dialog)
    {
        QString statement;
        const auto user =
            Drive<tsShowSQLDlg>([&](tsShowSQLDlg& viewer) { statement = viewer.TextValue("SQLStatement"); });
        Click(dialog, "ShowBtn");
        return statement.remove('"').simplified();
    }

    // The preview is built while events are processed, hence the wait. If it does not come, the
    // messages shown are returned instead, so the failed comparison names the cause.
    QString Previewed()
    {
        report->PrintPreview({}, {.window = PreviewWindowKind::MdiChild});
        if (!QTest::qWaitFor([&] { return report->oPrinter->MetaHandle() != nullptr; }))
            return prompts.Shown().join('\n');
        return TextsOf(*report->oPrinter->MetaHandle()).join(' ').simplified();
    }
};

class EachDatabase : public testing::WithParamInterface<std::string>, public SqlDesign {
protected:
    EachDatabase() : SqlDesign(GetParam()) {}

    void SetUp() override
    {
        // Without a password no login dialog comes, so no driver is set up to wait for one.
        if (database->Password().isEmpty()) {
            ASSERT_TRUE(StartOn("People"));
            return;
        }
        const auto user = Drive<tsLoginDlg>([&](tsLoginDlg& dialog) {
            Type(dialog, "UserID", database->UserID());
            Type(dialog, "Password", database->Password());
            Click(dialog, "OKBtn");
        });
        // A fatal failure in SetUp makes googletest skip the test's body, so the tests can rely on
        // having a report.
        ASSERT_TRUE(StartOn("People"));
    }
};

INSTANTIATE_TEST_SUITE_P(, EachDatabase, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& each) { return each.param; });

TEST_P(EachDatabase, ALeftOuterJoinIsShownTestedPreviewedAndPrinted)
{
    tsSQLTable& pets = Join(*Query().oPrimary, "Pets");
    ShowInBody({"People.Name", "Pets.Pet"});
    // SQL promises no order of rows by itself; sorting by name makes the printed and previewed
    // rows comparable.
    Source().SetSortOrder("People.Name", false);
    const auto user = Drive<tsSQLRelationshipDlg>([](tsSQLRelationshipDlg& dialog) {
        Click(dialog, "LOuterBtn");
        Click(dialog, "OKBtn");
    });
    ASSERT_TRUE(Run(&pets, Text::RelationshipOption));

    EditClauses([](tsSQLSelectDlg& dialog) {
        const std::string statement = Shown(dialog).toStdString();
        // The pattern leaves room for a space after the comma and for text between FROM and the
        // table's name.
        EXPECT_THAT(statement, testing::ContainsRegex(
                                   "^SELECT people.name, ?pets.pet FROM .*people LEFT OUTER JOIN pets"));
        EXPECT_THAT(statement, testing::EndsWith("ORDER BY people.name"));
        Click(dialog, "TestBtn");
    });
    EXPECT_THAT(prompts.Shown(), ElementsAre(tsLangString(Text::SqlAccepted)));
    prompts.messages.clear();

    EXPECT_THAT(PrintedAfterReload(), ElementsAre("Abel", "Bach dog", "Cole cat"));
    EXPECT_EQ(Previewed(), "Abel Bach dog Cole cat");
}

TEST_P(EachDatabase, AWrongStatementShowsTheDriversMessage)
{
    const QString from = Query().cSQLFrom;
    EXPECT_FALSE(EditClauses([](tsSQLSelectDlg& dialog) {
        Type(dialog, "TablesEdit", "nowhere");
        Click(dialog, "SelectAllBtn");
        Click(dialog, "TestBtn");
        EXPECT_TRUE(dialog.isVisible());
    }));

    // The database's own complaint is shown, recognisable by the name of the table. As the dialog
    // was not confirmed, the query keeps its FROM clause and the report is not marked as changed.
    ASSERT_THAT(prompts.messages, SizeIs(1));
    EXPECT_EQ(prompts.messages[0].kind, MessageKind::Error);
    EXPECT_THAT(prompts.messages[0].text.toStdString(), HasSubstr("nowhere"));
    EXPECT_EQ(Query().cSQLFrom, from);
    EXPECT_FALSE(Query().lFromChg || report->RptUpdated());
}

TEST_P(EachDatabase, AWhereEditedByHandSurvivesUntilTheUserGivesItUp)
{
    ShowInBody({"People.Name"});
    // The dialog trims the outer spaces and stores line ends as "\r\n". The condition mentions
    // pets before that table is part of the query, which works because the statement is not run
    // until the join below.
    const QString where = "people.pid = pets.pid\r\nand pet = 'dog'";
    ASSERT_TRUE(EditClauses([](tsSQLSelectDlg& dialog) {
        Type(dialog, "RelEdit", " people.pid = pets.pid\nand pet = 'dog' ");
        Click(dialog, "OkBtn");
    }));
    EXPECT_FALSE(Query().lFromChg);

    // Joining would rewrite WHERE, so the user is asked first. No answer is queued, which counts
    // as declining, and the text stays; together with pet = 'dog' it leaves Bach alone.
    tsSQLTable& pets = Join(*Query().oPrimary, "Pets");
    EXPECT_THAT(prompts.messages, SizeIs(1)) << "the question about WHERE, which was declined";
    prompts.messages.clear();
    EXPECT_EQ(Query().cSQLWhere, where);
    EXPECT_THAT(PrintedAfterReload(), ElementsAre("Bach"));

    // One answer confirms the deletion, the other gives up the edited WHERE. A single table needs
    // no join condition, so the clause ends empty and no longer counts as changed.
    prompts.answers = {Answer::Yes, Answer::Yes};
    ASSERT_TRUE(Run(&pets, Text::DeleteTableOption));
    EXPECT_EQ(Query().cSQLWhere, "");
    EXPECT_FALSE(Query().lWhereChg);
}

TEST_P(EachDatabase, AHostCanListTheTables)
{
    tsSQLTablesDlg dialog(nullptr, Query().oConnection);
    const auto user = Drive([](DialogWindow& shown) { DoubleClick(shown, "TablesListBox", 1); });
    EXPECT_EQ(dialog.Show(), 1);
    // The double click takes the second table; PostgreSQL gives its name together with the schema.
    EXPECT_EQ(dialog.TableName(), GetParam() == "SQLite" ? "pets" : "public.pets");
}

TEST_F(SqlDesign, ConfirmingTheClausesChangesNoneAndADelimiterRenewsTwo)
{
    ASSERT_TRUE(StartOn("People"));
    Join(*Query().oPrimary, "Pets");
    // Written straight into the member, so lWhereChg stays false and the dialog has no sign of the
    // extra conditions except the text itself.
    Query().cSQLWhere += "\r\nand 1 = 1\nand 2 = 2";
    const QString where = Query().cSQLWhere;

    EditClauses([](tsSQLSelectDlg& dialog) { Click(dialog, "OkBtn"); });
    EXPECT_EQ(Query().cSQLWhere, where);
    EXPECT_FALSE(Query().lFromChg || Query().lWhereChg);

    EditClauses([](tsSQLSelectDlg& dialog) {
        // One character is kept of what is typed. The new delimiter makes the dialog build FROM
        // and WHERE again, which drops the two extra conditions there; the query keeps them
        // because the dialog is not confirmed.
        Type(dialog, "DelimiterEdit", "`x");
        EXPECT_EQ(dialog.Delimiter(), "`");
        EXPECT_EQ(dialog.Where().remove(' '), "`people`.`pid`=`pets`.`pid`");
    });
    EXPECT_EQ(Query().cSQLWhere, where);
}

TEST_F(SqlDesign, TheSourcesFilterIsShownUnlessTheQueryHasItsOwn)
{
    ASSERT_TRUE(StartOn("People"));
    ShowInBody({"People.Name"});
    // The first text becomes the filter of the source and the second, entered through FilterBtn,
    // that of the query. The statement shows the source's filter in brackets until the query has
    // its own, which then replaces it.
    prompts.expressions = {"People.Name like 'B%'", "pid < 3"};
    ASSERT_TRUE(Run(&Source(), Text::FilterOption));
    EXPECT_FALSE(prompts.builderValidated) << "the text is SQL";

    EditClauses([](tsSQLSelectDlg& dialog) {
        EXPECT_THAT(Shown(dialog).toStdString(), HasSubstr("WHERE (people.name like 'B%')"));
        Click(dialog, "FilterBtn");
        EXPECT_EQ(Shown(dialog), "SELECT people.name FROM people WHERE pid < 3");
    });
}

TEST_F(SqlDesign, DeletingATableLeavesTheFieldsOfTheOthersRight)
{
    ASSERT_TRUE(StartOn("People"));
    // A table joined to itself needs a second name and alias, or its fields could not be told from
    // those of the first.
    tsSQLTable& twin = Join(*Query().oPrimary, "People");
    EXPECT_EQ(twin.cAbsName + ' ' + twin.cAlias, "People1 People1");
    Join(*Query().oPrimary, "Pets");
    ShowInBody({"Pets.Pet"});

    prompts.answers = {Answer::Yes, Answer::Yes};
    // The deleted table lies between People and Pets, so the columns behind it move up. Pets.Pet
    // must still fetch the pets and not another column.
    ASSERT_TRUE(Run(&twin, Text::DeleteTableOption));
    EXPECT_EQ(Previewed(), "cat dog");

    report->oPrinter->QuitPreview(false);
    // Deleting the first SQL table leaves a query without tables, which can take a new one. Its
    // own name, that of the data source, stays taken, while PEOPLE is free again.
    ASSERT_TRUE(Run(Query().oPrimary.get(), Text::DeleteTableOption));
    EXPECT_THAT(Attributes(&Primary()), IsEmpty());
    const auto user = Picks("Pets");
    ASSERT_TRUE(Run(&Primary(), Text::AddSqlTableOption));
    EXPECT_THAT(report->aNames, ElementsAre(database->DataSource().toUpper(), "PETS"));
}

TEST_F(SqlDesign, ConditionsOfAJoinAreEditedRowByRow)
{
    ASSERT_TRUE(StartOn("People"));
    tsSQLTable& pets = Join(*Query().oPrimary, "Pets");
    // An unknown join type is treated as an inner join.
    pets.cJoinType = "9";
    tsSQLRelationshipDlg dialog(nullptr, *Query().oPrimary, pets);
    Open(dialog);
    const auto conditions = [&] {
        return dialog.ParentRelationExpression() + ' ' + dialog.RelationOperators() + ' ' +
               dialog.ChildRelationExpression();
    };
    EXPECT_EQ(dialog.RelationType(), innerJoin);

    // The new row starts as name and pet, and NEBtn gives it "<>". Row 0 is then chosen and its
    // child field changed from pid to pet, which yields pid = pet and name <> pet.
    Click(dialog, "AddBtn");
    Click(dialog, "NEBtn");
    Choose(dialog, "OpListBox", 0);
    Choose(dialog, "ChildCombo", "pet");
    EXPECT_EQ(conditions(), "pid,name =,<> pet,pet");
    SaveImage(dialog, "tsSQLRelationshipDialog-filled");

    Click(dialog, "DeleteBtn");
    EXPECT_EQ(conditions(), "name <> pet");
    // The last condition cannot be removed: the row stays with its fields and returns to "=".
    Click(dialog, "DeleteBtn");
    EXPECT_EQ(conditions(), "name = pet");
}

TEST_F(SqlDesign, QueriesShareAConnectionAndOneThatFailsLeavesNoTrace)
{
    sources.push_back({"", "Nameless", database->DataSource(), true});
    sources.push_back({"pets", "Unreachable", "People", true});
    ASSERT_TRUE(StartOn("People"));
    // AddTableOption adds a second query beside the first instead of joining a table to it, so it
    // gets a name of its own, numbered because both derive from the same source.
    const tsRDDTable& second = AddChild(Primary(), "Pets");
    EXPECT_EQ(second.cAbsName, Query().cAbsName + '1');
    const QStringList names = report->aNames;

    for (const char* caption : {"Nameless", "Unreachable"}) {
        const auto user = Picks(caption);
        EXPECT_FALSE(Run(&Primary(), Text::AddTableOption));
    }
    EXPECT_THAT(prompts.errors, SizeIs(1));
    EXPECT_EQ(report->aNames, names);
    ASSERT_THAT(report->aSQLConnections.Entries(), SizeIs(1));
    // The two queries that succeeded share one entry; the failed attempts have neither raised its
    // count nor left an entry behind.
    EXPECT_EQ(report->aSQLConnections.Entries()[0].uses, 2);
}

TEST_F(SqlDesign, AQueryFollowsADbfTableAndItsSourceMayBeLeftToTheUser)
{
    // The row names no data source, so a second chooser asks for one, and the choice ends up in
    // cDriver.
    sources.push_back({"pets", "Anywhere", "", true});
    ASSERT_TRUE(StartOn("Clients"));
    {
        const auto picksTable = Picks("Anywhere");
        const auto picksSource = Picks(database->DataSource());
        // The block ends these drivers before another one is set up below for the same kind of
        // dialog.
        auto relating =
            Drive<tsRDDRelationshipDlg>([](tsRDDRelationshipDlg& dialog) { Click(dialog, "OKBtn"); });
        relating.MayNotCome();
        ASSERT_TRUE(Run(&Primary(), Text::AddTableOption));
    }
    tsRDDTable& query = *Primary().aChildTables[0];
    EXPECT_EQ(query.cDriver, database->DataSource());

    const auto user = Drive<tsRDDRelationshipDlg>([](tsRDDRelationshipDlg& dialog) {
        EXPECT_FALSE(dialog.Get("ChangeIndexBtn").isEnabled());
        Click(dialog, "OKBtn");
    });
    ASSERT_TRUE(Run(&query, Text::RelationshipOption));
    ShowInBody({"Clients.Name", "Pets.Pet"});
    // Abel has no pet but is printed all the same, as with a related DBF table.
    EXPECT_THAT(PrintedAfterReload(), ElementsAre("Cole cat", "Abel", "Bach dog"));
}

TEST_F(SqlDesign, AnEditedLoginIsStoredScrambled)
{
    ASSERT_TRUE(StartOn("People"));
    const auto user = Drive<tsLoginDlg>([](tsLoginDlg& dialog) {
        Type(dialog, "Password", "open sesame");
        Click(dialog, "OKBtn");
    });
    Run(&Primary(), Text::LoginOption);

    // StoredLogin() gives the password back as typed, while cPassword must not contain it in
    // readable form.
    EXPECT_EQ(Query().StoredLogin().password, "open sesame");
    EXPECT_THAT(Query().cPassword.toStdString(), Not(HasSubstr("sesame")));
    EXPECT_TRUE(report->RptUpdated());
}

} // namespace
} // namespace tessaly::test
