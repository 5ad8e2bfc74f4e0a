/*
 * Drives a data source tree through its row popups and checks the visible rows, the report behind
 * them and the outcome that the tree hands back. The tree opens without a root, so a test first
 * adds its child tables and then calls ShowFrom. Row numbers count the rows visible at that
 * moment, so they shift after a delete or when a node is closed.
 */
#include "designer/datasourcedesign/data_source_tree.h"

#include "designer/datasourcedesign/design_fixture.h"
#include "designer/datasourcedesign/rdd_relationship_dlg.h"
#include "harness/controls.h"

#include <QMenu>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tree : public DesignTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartOn("Clients"));
        tree.WhenPopUpEnded = [this](DataSourceTree::Outcome ended) { outcome = ended; };
        tree.resize(300, 200);
        Open(tree);
    }

    void ShowFrom(DesignObject root)
    {
        // The callback keeps its own copy of root, as the tree may call it long after this method
        // has returned.
        tree.Roots = [root] { return DesignObjects{root}; };
        tree.Refresh();
    }

    /// Each with the row of its picture.
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < tree.count(); ++row)
            rows += QString("%1 %2").arg(tree.GetObject(row)->cText).arg(tree.GetObject(row)->nBMRow);
        return rows;
    }

    /// Chooses an entry of a row's popup, if one is given, and answers them all.
    QStringList PopUp(int row, const QString& choice = {})
    {
        QStringList items;
        // The driver has to be waiting before the right click, because items is returned as soon
        // as the click is done.
        const MenuDriver user([&](QMenu& menu) {
            items = ItemsOf(menu);
            if (!choice.isEmpty())
                ChooseItem(menu, choice);
        });
        RightClickRow(tree, row);
        return items;
    }

    DataSourceTree tree{nullptr};
    DataSourceTree::Outcome outcome;
};

TEST_F(Tree, OffersWhatFitsEachNode)
{
    tsRDDTable& orders = AddChild(Primary(), "Orders");
    ShowFrom(&Section());
    SaveImage(tree, "DataSourceTree");

    EXPECT_THAT(Rows(), ElementsAre(Section().AbstractName() + " 1", "Clients 3", "Orders 3"));
    EXPECT_THAT(PopUp(0), ElementsAre("Sort Order...", "Optimize Sort", "Filter...", "Optimize Filter"));
    EXPECT_THAT(PopUp(1), ElementsAre("Add Table...", "-", "Index...", "Seek...", "While...", "Driver...",
                                      "-", "Delete"));
    EXPECT_THAT(PopUp(2), ElementsAre("Add Table...", "-", "Relationship...", "Driver...", "-", "Delete"));
    EXPECT_FALSE(outcome.changed);

    Source().SetSortOrder("Clients.Name, Clients.No desc", false);
    // The status joins the sort fields with a plus and drops "desc". Upper case on both sides
    // keeps the spelling of names out of the comparison.
    EXPECT_EQ(StatusInfo(&Section()).toUpper(), "TYPE: SECTION\rORDER: CLIENTS.NAME + CLIENTS.NO\rFILTER: ");
    EXPECT_EQ(StatusInfo(&orders), "Type: DBF table\rDriver: DBFCDX   File: " + scratch.Path("orders.dbf") +
                                       "   Records: 3\rParent: Clients.No\rChild: Orders.No");
    EXPECT_EQ(DataSourceObjectTitle({}), "???");
}

TEST_F(Tree, FollowsItsCommandsDownToAnEmptySourceAndBack)
{
    AddChild(AddChild(Primary(), "Orders"), "Order");
    AddChild(Primary(), "Order");
    ShowFrom(&Source());

    PopUp(2, "Delete");
    // The rows are the source, Clients, Orders, its child Order, and Order2, the second use of
    // that table.
    EXPECT_EQ(tree.count(), 5) << "the question was declined";

    prompts.answers = {Answer::Yes, Answer::Yes};
    // Taken while Orders is still in the tree. Once it has been deleted, the last of these
    // commands must refuse and return false.
    const MenuOptionList staleOptions = GetMenuOptions(tree.ObjectAt(2));
    PopUp(2, "Delete");
    EXPECT_THAT(Rows(), ElementsAre("Data Source 2", "Clients 3", "Order2 3"));
    EXPECT_THAT(report->aNames, ElementsAre("CLIENTS", "ORDER2"));
    EXPECT_TRUE(outcome.changed && outcome.addedOrDeleted);
    EXPECT_FALSE(staleOptions.back().command(tree));

    PopUp(1, "Delete");
    // Clients was the primary table, so its child Order2 goes with it and adding a table is all
    // that is left to offer.
    EXPECT_THAT(report->aNames, IsEmpty());
    const auto user = Picks("Orders");
    EXPECT_THAT(PopUp(0, "Add Table..."), ElementsAre("Add Table..."));
    EXPECT_THAT(Rows(), ElementsAre("Data Source 2", "Orders 3"));

    PopUp(0, "Optimize Sort");
    EXPECT_TRUE(outcome.changed && !outcome.addedOrDeleted);
}

TEST_F(Tree, LeavesClosedWhatTheUserHasClosed)
{
    AddChild(Primary(), "Orders");
    ShowFrom(&Source());
    ASSERT_TRUE(tree.SelectObject(&Primary()));
    // Closing Clients hides Orders, which leaves two rows. The change made next must not open it
    // again.
    Press(tree, Qt::Key_Left);

    PopUp(0, "Optimize Sort");
    EXPECT_EQ(tree.count(), 2);
    const auto user = Picks("Order");
    // A table added beneath another brings up the relationship dialog, so its driver must be in
    // place before the popup is used.
    const auto relating =
        Drive<tsRDDRelationshipDlg>([](tsRDDRelationshipDlg& dialog) { Click(dialog, "OKBtn"); });
    PopUp(1, "Add Table...");
    // Adding beneath the closed Clients opens it: source, Clients, Orders and Order.
    EXPECT_EQ(tree.count(), 4);
}

} // namespace
} // namespace tessaly::test
