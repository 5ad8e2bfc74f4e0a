#include "engine/datasources/trading_tables.h"
#include "harness/recording_prompts.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Walking = TradingTables;

const QStringList wholeRow{"Cust.No", "Orders.Id", "Via.Title", "Region.Title"};

class WalkingByDriver : public TradingTables, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(All, WalkingByDriver, testing::Values("DBFNTX", "DBFCDX", "DBFMDX"));

TEST_P(WalkingByDriver, ChildrenFollowThroughTemporaryOrders)
{
    BuildTree(GetParam());
    ASSERT_TRUE(Connect());
    const QStringList files = scratch.Entries();
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Rows(wholeRow), ElementsAre("C2|2|Sea|South", "C1|1|Rail|North", "C1|3|Sea|North",
                                                "C1|5||North", "C4|4|Rail|North", "C3|0||South"));
    }
    EXPECT_EQ(scratch.Entries(), files);
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_P(WalkingByDriver, SeekWhileAndStartRecordGoByTheStoredIndex)
{
    BuildTree(GetParam());
    Index(*cust, "NO");
    Index(*orders, "NO");
    ASSERT_TRUE(Connect());

    const struct {
        const char* seek;
        const char* whileHolds;
        int start;
        QStringList rows;
    } cases[] = {
        {"", "", 0, {"C1|1", "C1|3", "C1|5", "C2|2", "C3|0", "C4|4"}},
        {"'C2'", "Cust.No < 'C4'", 0, {"C2|2", "C3|0"}},
        {"'C25'", "", 0, {"C3|0", "C4|4"}},
        {"'D'", "", 0, {}},
        {"", "REGION = 'N'", 0, {"C1|1", "C1|3", "C1|5"}},
        {"", "Cust.Region = 'S'", 0, {}},
        {"'C1'", "", 4, {"C3|0", "C4|4"}},
        {"", "", 5, {}},
    };
    for (const auto& [seek, whileHolds, start, rows] : cases) {
        source.SetSeekExpression(seek);
        source.SetWhileExpression(whileHolds);
        source.SetStartRecord(start);
        EXPECT_EQ(Rows({"Cust.No", "Orders.Id"}), rows) << seek << ", " << whileHolds << ", " << start;
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(Walking, WithoutAnIndexTheSeekIsIgnored)
{
    WriteTables();
    AddTable("Cust").cSeekExp = "'C4'";
    source.SetWhileExpression("Cust.No <> 'C3'");
    Connect();
    EXPECT_THAT(Rows({"Cust.No"}), ElementsAre("C2", "C1", "C4"));
    source.SetStartRecord(2);
    EXPECT_THAT(Rows({"Cust.No"}), ElementsAre("C1", "C4"));
}

TEST_F(Walking, TwoWalkedChildrenComeOneAfterTheOther)
{
    BuildTree();
    cust->aChildTables.back()->cJoinType = joinAllRows;
    source.SetStartRecord(2);
    source.SetWhileExpression("Cust.Region = 'N'");
    Connect();
    // Order 4 is the last in its table, and must take its carrier along when it ends.
    EXPECT_THAT(Rows(wholeRow), ElementsAre("C1|1|Rail|North", "C1|3|Sea|North", "C1|5||North", "C1|0||Twice",
                                            "C4|4|Rail|North", "C4|0||Twice"));
}

TEST_F(Walking, AStepBackRestoresTheWholeTreeAndTheWalkGoesOn)
{
    BuildTree();
    cust->aChildTables.back()->cJoinType = joinAllRows;
    Connect();
    for (const char* sort : {"", "Cust.Name", "Orders.Amount DESC"}) {
        for (const char* filter : {"", "Orders.Id <> 3 .and. Orders.Id <> 4"}) {
            source.SetSortOrder(sort, false);
            source.SetFilterExpression(filter);
            const QStringList rows = Rows(wholeRow);

            ASSERT_TRUE(Start(wholeRow));
            EXPECT_FALSE(source.SkipPrior());
            for (const QString& row : rows) {
                source.SkipNext();
                EXPECT_TRUE(source.SkipPrior());
                EXPECT_TRUE(source.SkipPrior());
                EXPECT_EQ(Row(), row) << sort << ", " << filter;
                source.SkipNext();
            }
            EXPECT_TRUE(source.lEOF);
        }
    }
}

TEST_F(Walking, ABookMarkReturnsToItsRowAndTheOneBefore)
{
    BuildTree();
    Connect();
    for (const char* sort : {"", "Orders.Amount"}) {
        source.SetSortOrder(sort, false);
        const QStringList rows = Rows(wholeRow);
        Start(wholeRow);
        source.SkipNext();
        source.SkipNext();
        const auto bookMark = source.GetBookMark();
        RemainingRows();

        ASSERT_TRUE(source.GotoBookMark(bookMark));
        EXPECT_EQ(Row(), rows[2]);
        source.SkipPrior();
        EXPECT_EQ(RemainingRows(), rows.mid(1));
    }
}

TEST_F(Walking, AParentsWiderKeyStillFindsAllItsRows)
{
    BuildTree();
    orders->cParentExp = "PadR(Cust.No, 9)";
    Connect();
    EXPECT_EQ(Rows({"Orders.Id"}).join(' '), "2 1 3 5 4 0");
}

TEST_F(Walking, WithoutATableThereAreNoRows)
{
    EXPECT_TRUE(Connect());
    EXPECT_FALSE(source.PrepareData(false));
    EXPECT_FALSE(source.GoTop());
    EXPECT_FALSE(source.SkipNext());
    EXPECT_FALSE(source.SkipPrior());
    EXPECT_FALSE(source.GotoBookMark(source.GetBookMark()));
    EXPECT_FALSE(source.SetSeekExpression("1"));
    EXPECT_TRUE(source.lEOF);
}

TEST_F(Walking, ExpressionsThatFailAreReportedAndLeftOut)
{
    BuildTree();
    cust->cSeekExp = "Cust.Missing";
    cust->cWhileExp = "1 + 1";
    orders->cRelationExp = "Orders.Missing";
    source.cFilterExp = "Cust.Balance";
    Connect();

    const QString shown = Prompted().errors.join('\n');
    for (const char* part :
         {"nothing: Cust.Missing", "nothing: 1 + 1", "Cust and Orders", "nothing: Cust.Balance"})
        EXPECT_THAT(shown.toStdString(), HasSubstr(part));
    EXPECT_THAT(Rows({"Cust.No", "Orders.Id"}), ElementsAre("C2|0", "C1|0", "C4|0", "C3|0"));
}

TEST_F(Walking, AChildWithoutARelationIsToldOfWhereOneWithHalfARelationKeepsRunsFromStarting)
{
    // The relation's two sides, and whether runs start.
    for (const auto& [own, parent, starts] :
         {std::tuple{"", "", true}, {"", "Cust.No", false}, {"Orders.No", "", false}}) {
        SCOPED_TRACE(std::string(own) + " = " + parent);
        BuildTree();
        orders->cRelationExp = own;
        orders->cParentExp = parent;
        Connect();
        EXPECT_THAT(Prompted().errors.join('|').toStdString(), HasSubstr("Cust and Orders"));
        source.NewRun();
        EXPECT_EQ(source.CheckForRun(), !starts);
        if (starts) {
            // Each customer once, with no order.
            EXPECT_THAT(Rows({"Cust.No", "Orders.Id"}), ElementsAre("C2|0", "C1|0", "C4|0", "C3|0"));
        }
        Prompted().errors.clear();
        Prompted().messages.clear();
        source.Close();
    }
}

TEST_F(Walking, RejectedRowsPollForACancel)
{
    BuildTree();
    source.cFilterExp = "Orders.Id > 100";
    Connect();
    report.nYieldAfter = 1;
    EXPECT_FALSE(Start({}));
    EXPECT_EQ(report.polls, 2);

    report.cancelled = true;
    EXPECT_TRUE(source.GoTop());

    source.SetFilterExpression("");
    source.SetSortOrder("Orders.Id", false);
    EXPECT_EQ(ErrorOf([&] { Start({}); }), "");
}

} // namespace
} // namespace tessaly::test
