#include "engine/datasources/query_fixture.h"
#include "engine/expressions/report_functions.h"
#include "harness/recording_prompts.h"

#include <gmock/gmock.h>

#include <QScopeGuard>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each test runs on both databases, with a scrollable cursor and without.
class QueryRows : public QueryFixture, public testing::WithParamInterface<std::tuple<std::string, bool>> {
protected:
    QueryRows()
    {
        Fill(*database);
        if (!Scrollable())
            report.aSQLConnections.AddHostConnection(database->ConnectForwardOnly());
    }

    void TearDown() override
    {
        source.Close();
        EXPECT_THAT(Prompted().Shown(), IsEmpty());
    }

    static bool Scrollable() { return std::get<bool>(GetParam()); }

    tsSQLQuery& Query(const QString& table, const QString& orderBy, tsRDDTable* parent = nullptr)
    {
        tsSQLQuery& query = AddQuery(*database, table, parent);
        query.cSQLOrderBy = orderBy;
        return query;
    }

    std::unique_ptr<SqlDatabase> database = MakeDatabase(std::get<std::string>(GetParam()));
};

INSTANTIATE_TEST_SUITE_P(All, QueryRows,
                         testing::Combine(testing::Values("SQLite", "PostgreSQL"), testing::Bool()),
                         [](const auto& info) {
                             return std::get<0>(info.param) +
                                    (std::get<1>(info.param) ? "Scrollable" : "Forward");
                         });

TEST_P(QueryRows, ValuesOfEveryTypeArriveWholeOnEveryPass)
{
    tsSQLQuery& query = Query("people", "people.code, sales.id");
    JoinSales(query, leftOuterJoin);
    ASSERT_TRUE(Connect());
    const QStringList expected{
        "Łódź 東京|10|19900203|12000|1|10.50|9007199254740993|20240102",
        "Łódź 東京|10|19900203|12000|3|NIL|9007199254740992|20230607",
        "Łódź 東京|10|19900203|12000|4|2.25|10|20240101",
        "Bell|10||1|2|-7.00|-9223372036854775807|",
        "|0|20011231|0|NIL|NIL||",
    };
    ASSERT_TRUE(Start({"People.Name", "Len(People.Name)", "People.Born", "Len(People.Story)", "Sales.Id",
                       "Sales.Amount", "Sales.Serial", "Sales.At"}));
    EXPECT_EQ(query.Mode(), Scrollable() ? FetchMode::Scrollable : FetchMode::ForwardOnly);
    EXPECT_EQ(RemainingRows(), expected);
    EXPECT_EQ(Row(), "|0||0|NIL|NIL||");
    source.GoTop();
    EXPECT_EQ(RemainingRows(), expected);

    const auto asDates = qScopeGuard([before = tsDateTimeAsDate(false)] { tsDateTimeAsDate(before); });
    EXPECT_EQ(Rows({"Left(Sales.At, 19)", "People.Story"}).front(), "2024-01-02 03:04:05|" + longStory);
    EXPECT_THAT(Rows({"People.Vip"}), ElementsAre(".T.", ".T.", ".T.", ".F.", "NIL"));
}

TEST_P(QueryRows, SizesThatADriverOnlyGuessesCutNothing)
{
    database->Execute({"CREATE TABLE loose (price DECIMAL(9,2), remark VARCHAR)",
                       "INSERT INTO loose VALUES (1234.5, '" + QString(400, u'x') + "')"});
    tsSQLQuery& query = Query("loose", "");
    query.cSQLUserCols = "price, remark || 'y'";
    Connect();
    EXPECT_THAT(Rows({"Loose.Price", "Len(Loose.Remark)", QString("TSDSGetField(%1,-1)").arg(query.nID),
                      QString("TSDSGetField(%1,-2)").arg(query.nID)}),
                ElementsAre("1234.50|400|1234.50|" + QString(400, u'x') + 'y'));
}

TEST_P(QueryRows, BinaryValuesAndHundredsOfColumnsSurviveTheWayBack)
{
    const bool sqlite = std::get<std::string>(GetParam()) == "SQLite";
    QString definition = sqlite ? "picture BLOB" : "picture BYTEA";
    for (int column = 1; column <= 300; ++column)
        definition += QString(", c%1 INTEGER DEFAULT %1").arg(column);
    const QString bytes = sqlite ? "x'00FF8020'" : "'\\x00FF8020'";
    database->Execute(
        {"CREATE TABLE wide (" + definition + ")", "INSERT INTO wide (picture) VALUES (" + bytes + ")"});
    Query("wide", "").lSQLSelectAll = true;
    Connect();
    Start({"Wide.Picture", "Wide.C300"});
    source.SkipNext();
    source.SkipPrior();
    EXPECT_EQ(columns[0]().AsText(), QString::fromUtf16(u"\0ÿ€ ", 4));
    EXPECT_EQ(columns[1]().AsInt(), 300);
}

TEST_P(QueryRows, ServerAndDataSourceSortAndFilterAlike)
{
    JoinSales(Query("people", "sales.id"), innerJoin);
    section.Define("nSkipped", "3");
    Connect();
    const struct {
        const char* sort;
        const char* filter;
        const char* rows;
    } cases[] = {
        {"Sales.Serial", "", "2 4 3 1"},
        {"People.Code DESC, Sales.Id DESC", "Sales.Id <> 3", "2 4 1"},
        {"Sales.Code, Sales.At", "People.Code = 'C1'", "3 4 1"},
        {"Sales.Amount", "Sales.Id <> 3", "2 4 1"},
        {"Sales.Id", "Sales.Id <> nSkipped", "1 2 4"},
        {"Sales.Id", "Sales.Id > 9", ""},
        {"", "Sales.Id > 9", ""},
    };
    for (const auto& [sort, filter, rows] : cases) {
        for (const int pushed : {0, 1, 2, 3}) {
            source.lOptimizeSort = pushed & 1;
            source.lOptimizeFilter = pushed & 2;
            source.SetSortOrder(sort, false);
            source.SetFilterExpression(filter);
            EXPECT_EQ(Rows({"Sales.Id"}).join(' '), rows) << sort << ", " << filter << ", " << pushed;
        }
    }
}

TEST_P(QueryRows, AnOrStaysInsideItsOwnCondition)
{
    tsSQLQuery& query = Query("people", "sales.id");
    JoinSales(query, innerJoin);
    source.cFilterExp = "Sales.Id = 1 OR Sales.Id = 2";
    Connect();
    EXPECT_THAT(Rows({"People.Code", "Sales.Id"}), ElementsAre("C1|1", "C2|2"));

    query.cSQLWhere = "people.code = 'C3' OR people.code = 'C0'";
    EXPECT_THAT(Rows({"People.Code", "Sales.Id"}), ElementsAre("C3|1", "C3|2"));
}

TEST_P(QueryRows, ANullInTheFirstRowDoesNotCutTheSort)
{
    Query("people", "code DESC");
    source.lOptimizeSort = false;
    source.SetSortOrder("People.Story DESC", false);
    Connect();
    EXPECT_THAT(Rows({"People.Code"}), ElementsAre("C1", "C2", "C3"));
}

TEST_P(QueryRows, ExactlyTheNamedColumnsAreSelected)
{
    tsSQLQuery& query = Query("sales", "1 DESC");
    Connect();
    const QString branching = "iif(Sales.Id = 2, Sales.Code, '-')";
    EXPECT_THAT(Rows({branching}), ElementsAre("-", "-", "C2", "-"));

    query.lSQLDistinct = true;
    EXPECT_THAT(Rows({"Sales.Code"}), ElementsAre("C2", "C1"));
    EXPECT_EQ(Rows({}).size(), 4);
}

TEST_P(QueryRows, EachClauseChangesTheRows)
{
    tsSQLQuery& query = Query("sales", "1");
    Connect();
    const QString first = QString("TSDSGetField(%1,-1)").arg(query.nID);
    const QString second = QString("TSDSGetField(%1,-2)").arg(query.nID);

    query.cSQLUserCols = "id, CAST('a,(' AS VARCHAR(3))";
    query.cSQLFilter = "id < 3";
    for (const bool all : {false, true}) {
        query.lSQLSelectAll = all;
        EXPECT_THAT(Rows({first, second, "Sales.Code"}), ElementsAre("1|a,(|C1", "2|a,(|C2"));
    }

    query.lSQLSelectAll = false;
    query.cSQLFilter.clear();
    query.cSQLUserCols = "max(id)";
    query.cSQLGroupBy = "code";
    EXPECT_THAT(Rows({first, "Sales.Code"}), ElementsAre("2|C2", "4|C1"));
    query.cSQLHaving = "count(*) > 1";
    query.cSQLUnion = "SELECT 0, 'XX'";
    EXPECT_THAT(Rows({first, "Sales.Code"}), ElementsAre("0|XX", "4|C1"));
}

TEST_P(QueryRows, UserColumnsAreCountedInTheResultNotInTheirText)
{
    tsSQLQuery& query = Query("sales", "id");
    Connect();
    const QString first = QString("TSDSGetField(%1,-1)").arg(query.nID);
    // The star's first column is the id.
    for (const auto& [columns, shown] : {std::pair{"*", ""}, {"/* a, b */ 'x'", "x"}}) {
        query.cSQLUserCols = columns;
        QStringList rows;
        for (const auto& [id, amount] :
             {std::pair{"1", "10.50"}, {"2", "-7.00"}, {"3", "NIL"}, {"4", "2.25"}})
            rows << QString("%1|%2|%3").arg(*shown ? shown : id, amount, id);
        EXPECT_EQ(Rows({first, "Sales.Amount", "Sales.Id"}), rows) << columns;
    }
}

TEST_P(QueryRows, ItGoesToAnyRowAndPastTheEndToTheGhostRow)
{
    tsSQLQuery& query = Query("sales", "id");
    Connect();
    Start({"Sales.Id"});
    for (const auto& [row, shown] :
         {std::pair{3, "3"}, {1, "1"}, {0, "NIL"}, {2, "2"}, {9, "NIL"}, {4, "4"}}) {
        EXPECT_EQ(query.GoTo(row), shown != std::string("NIL"));
        EXPECT_EQ(query.EoF(), shown == std::string("NIL"));
        EXPECT_EQ(Row(), shown);
    }
    source.GoTop();
    EXPECT_THAT(RemainingRows(), ElementsAre("1", "2", "3", "4"));
}

TEST_P(QueryRows, QueriesAndTablesFollowEachOtherForwardAndBack)
{
    WriteTables();
    tsSQLQuery& people = Query("people", "code");
    tsRDDTable& table = AddTable("Cust", &people);
    Relate(table, "Cust.No", "People.Code", joinFirstRow);
    tsSQLQuery& sales = Query("sales", "id DESC", &people);
    // The table pads its texts to four characters, and the query's column pads none.
    Relate(sales, "Sales.Code", "Cust.No");
    Relate(AddTable("Orders", &sales), "Orders.Id", "Sales.Id", joinFirstRow);
    ASSERT_TRUE(Connect());
    EXPECT_EQ(report.aSQLConnections.Entries().at(0).uses, 2);

    const QStringList shown{"People.Code", "Cust.Name", "Sales.Id", "Orders.Via"};
    const std::pair<const char*, QStringList> cases[] = {
        {"", {"C1|Ash|4|R", "C1|Ash|3|S", "C1|Ash|1|R", "C2|bell|2|S", "C3|Cole|NIL|"}},
        {"Sales.Id", {"C3|Cole|NIL|", "C1|Ash|1|R", "C2|bell|2|S", "C1|Ash|3|S", "C1|Ash|4|R"}},
    };
    for (const auto& [sort, rows] : cases) {
        source.SetSortOrder(sort, false);
        Start(shown);
        const auto top = source.GetBookMark();
        for (const QString& row : rows) {
            source.SkipNext();
            source.SkipPrior();
            EXPECT_EQ(Row(), row) << sort;
            source.SkipNext();
        }
        EXPECT_TRUE(source.lEOF);
        source.GotoBookMark(top);
        EXPECT_EQ(RemainingRows(), rows);
    }

    source.SetSortOrder("", false);
    source.SetFilterExpression("People.Code = 'C1' .and. Sales.Id > 3");
    EXPECT_THAT(Rows(shown), ElementsAre("C1|Ash|4|R"));
}

TEST_P(QueryRows, AChildQueryUnderATableMatchesKeysOfEveryType)
{
    MakeTable(scratch.Path("keys.dbf"), "DBFCDX", Structure("CODE C 6, ID N 3, AMOUNT N 6 2, DAY D"),
              {{"C1", 4, -7.0, Date(2024, 1, 2)}, {"C", 9, 9.0, Date(2000, 1, 1)}});
    tsRDDTable& keys = AddTable("Keys");
    tsSQLQuery& sales = Query("sales", "id", &keys);
    for (const auto& [own, parent, rows] :
         {std::tuple{"Sales.Code", "Keys.Code", "1 3 4 NIL"},
          {"Sales.Id", "Keys.Id", "4 NIL"},
          {"Sales.Amount", "Keys.Amount", "2 NIL"},
          {"Sales.At", "Keys.Day", "1 NIL"},
          {"Trim(Sales.Code)+Str(Sales.Id,1)", "Trim(Keys.Code)+'3'", "3 NIL"}}) {
        Relate(sales, own, parent);
        Connect();
        EXPECT_EQ(Rows({"Sales.Id"}).join(' '), rows) << own;
    }
    sales.cSQLWhere = "1 = 0";
    EXPECT_THAT(Rows({"Sales.Id"}), ElementsAre("NIL", "NIL"));
}

TEST_P(QueryRows, ATimestampReadAsTextIsAKeyOfTwentyCharactersEvenWhenNull)
{
    const auto asText = qScopeGuard([before = tsDateTimeAsDate(false)] { tsDateTimeAsDate(before); });
    MakeTable(scratch.Path("stamps.dbf"), "DBFCDX", Structure("AT C 20, CODE C 2"),
              {{"2024-01-02 03:04:05", "C1"}, {"", "C2"}, {"2024-01-01 23:59:59", "C1"}});
    Relate(Query("sales", "id", &AddTable("Stamps")), "Sales.At + Sales.Code", "Stamps.At + Stamps.Code");
    Connect();
    EXPECT_THAT(Rows({"Sales.Id"}), ElementsAre("1", "2", "4"));
}

TEST_P(QueryRows, ATimestampReadAsTextRelatesTwoQueriesAtEveryLength)
{
    const auto asText = qScopeGuard([before = tsDateTimeAsDate(false)] { tsDateTimeAsDate(before); });
    database->Execute(
        {"CREATE TABLE p (id INTEGER, ts TIMESTAMP, k TEXT)",
         "CREATE TABLE c (pid INTEGER, ts TIMESTAMP, v INTEGER, k TEXT)",
         "INSERT INTO p VALUES (1, '2024-01-02 03:04:05', 'A'), (2, '2024-02-03 04:05:06.7', 'B'),"
         " (3, '2024-03-04 05:06:07.123456', 'C'), (4, NULL, 'D')",
         "INSERT INTO c VALUES (1, '2024-01-02 03:04:05', 11, 'A'), (1, '2024-01-02 03:04:05', 12, "
         "'A'), (2, '2024-02-03 04:05:06.7', 21, 'B'), (2, '2024-02-03 04:05:06.7', 22, 'B'),"
         " (3, '2024-03-04 05:06:07.123456', 31, 'C'), (3, '2024-03-04 05:06:07.123456', 32, 'C'),"
         " (4, NULL, 41, 'D'), (4, NULL, 42, 'D')"});
    tsSQLQuery& child = Query("c", "v", &Query("p", "id"));
    for (const auto& [own, parent] : {std::pair{"C.Ts", "P.Ts"}, {"C.Ts + C.K", "P.Ts + P.K"}}) {
        Relate(child, own, parent);
        Connect();
        EXPECT_THAT(Rows({"P.Id", "C.V"}),
                    ElementsAre("1|11", "1|12", "2|21", "2|22", "3|31", "3|32", "4|41", "4|42"))
            << own;
    }
}

TEST_P(QueryRows, AParentTimestampIsCutOnlyForAChildKeyThatIsCut)
{
    // A child that keeps timestamps in a text column holds them whole, as the parent reads them.
    const auto asText = qScopeGuard([before = tsDateTimeAsDate(false)] { tsDateTimeAsDate(before); });
    database->Execute(
        {"CREATE TABLE p (id INTEGER, ts TIMESTAMP)",
         "CREATE TABLE c (pid INTEGER, stamp VARCHAR(26), v INTEGER)",
         "INSERT INTO p VALUES (1, '2024-01-02 03:04:05'), (3, '2024-03-04 05:06:07.123456')",
         "INSERT INTO c VALUES (1, '2024-01-02 03:04:05', 11), (3, '2024-03-04 05:06:07.123456', "
         "31), (3, '2024-03-04 05:06:07.999999', 39)"});
    Relate(Query("c", "v", &Query("p", "id")), "C.Stamp", "P.Ts");
    Connect();
    EXPECT_THAT(Rows({"P.Id", "C.V"}), ElementsAre("1|11", "3|31"));
}

TEST_P(QueryRows, AnUnpaddedOrNullParentKeyIsNoPrefix)
{
    database->Execute({"CREATE TABLE owners (n INTEGER, code TEXT)",
                       "INSERT INTO owners VALUES (1, 'C'), (2, NULL), (3, 'C1'), (4, 'C10')",
                       "INSERT INTO sales (id, code) VALUES (5, 'C10')"});
    MakeTable(scratch.Path("table.dbf"), "DBFCDX", Structure("ID N 1, CODE C 4"),
              {{5, "C10"}, {1, "C1"}, {3, "C1"}, {4, "C1"}});

    Relate(Query("sales", "id", &Query("owners", "n")), "Sales.Code", "Owners.Code");
    Connect();
    EXPECT_THAT(Rows({"Owners.N", "Sales.Id"}), ElementsAre("1|NIL", "2|NIL", "3|1", "3|3", "3|4", "4|5"));

    Relate(AddTable("Table", &Query("owners", "n")), "Table.Code", "Owners.Code");
    Connect();
    EXPECT_THAT(Rows({"Owners.N", "Table.Id"}), ElementsAre("1|0", "2|0", "3|1", "3|3", "3|4", "4|5"));
}

TEST_P(QueryRows, AWrongStatementRaisesTheDriversMessage)
{
    tsSQLQuery& query = Query("sales", "nonsense");
    Connect();
    EXPECT_TRUE(ErrorOf([&] { Start({"Sales.Id"}); }).contains("nonsense"));
    query.cSQLOrderBy.clear();
    EXPECT_EQ(Rows({"Sales.Id"}).size(), 4);
}

TEST_F(QueryFixture, AWholeNumberThatNoIntegerHoldsStaysItself)
{
    // SQLite keeps any value in a column of any type.
    const SqliteDatabase database;
    database.Execute({"CREATE TABLE loose (n INTEGER, k INTEGER)",
                      "INSERT INTO loose VALUES (1e300, 1), (-1e300, 2), (-7.5, 3), (-0.5, 4)"});
    AddQuery(database, "loose").cSQLOrderBy = "k";
    Connect();
    EXPECT_THAT(Rows({"Loose.N > 0", "Str(Loose.N, 20)", "Loose.N"}),
                ElementsAre(".T.|********************|" + QString("1").leftJustified(301, u'0'),
                            ".F.|********************|-" + QString("1").leftJustified(301, u'0'), ".F.|-7|-7",
                            ".F.|0|0"));
}

} // namespace
} // namespace tessaly::test
