/*
 * Tests sort orders and filters, both in their dialogs and in what the report then prints. Some
 * tests go through a menu command or popup entry, others open the sort dialog themselves or embed
 * it as a wizard page. Texts for the expression prompt are queued in `prompts.expressions` and
 * used up in turn. Besides the printed rows, the tests watch the optimised sort and filter texts
 * that the source keeps.
 */
#include "designer/datasourcedesign/design_fixture.h"
#include "designer/datasourcedesign/select_source.h"
#include "designer/datasourcedesign/sort_order_dlg.h"
#include "engine/support/language.h"
#include "engine/support/texts/common.h"
#include "engine/support/texts/datasources.h"
#include "harness/controls.h"

#include <QListWidget>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Sorting = DesignTest;
using Filtering = DesignTest;

TEST_F(Sorting, TheOrderAndFilterMenusDecideWhatIsPrinted)
{
    ASSERT_TRUE(StartOn("Clients"));
    ShowInBody({"Clients.Name"});
    const auto user = Drive([](DialogWindow& dialog) {
        // Row 1 is Clients.Name; the double click adds it to the order, and the direction then
        // applies to the entry chosen in OrderListBox.
        DoubleClick(dialog, "FieldListBox", 1);
        Choose(dialog, "OrderListBox", 0);
        Choose(dialog, "Direction", "Descending");
        Click(dialog, "OKBtn");
    });
    RunCommand(*report->Window(), Command::Order);
    EXPECT_TRUE(report->RptUpdated());
    EXPECT_THAT(PrintedAfterReload(), ElementsAre("Cole", "Bach", "Abel"));

    prompts.expressions = {"Clients.No > 1"};
    RunCommand(*report->Window(), Command::Filter);
    // Cole has number 1 and drops out, while the descending order set before stays in force.
    EXPECT_THAT(PrintedAfterReload(), ElementsAre("Bach", "Abel"));
}

TEST_F(Sorting, ThePopupMarksTheReportChangedUnlessCancelled)
{
    ASSERT_TRUE(StartOn("Clients"));
    // The cancelled round comes first because the mark of a changed report is not reset between
    // the rounds.
    for (const bool confirmed : {false, true}) {
        const auto user = Drive([&](DialogWindow& dialog) {
            Click(dialog, "AddBtn");
            Click(dialog, "Unique");
            Click(dialog, confirmed ? "OKBtn" : "CancelBtn");
        });
        EXPECT_EQ(Run(&Section(), Text::SortOrderOption), confirmed);
        EXPECT_EQ(report->RptUpdated(), confirmed);
        EXPECT_EQ(Source().lUniqueSort, confirmed);
        EXPECT_EQ(Source().cOptimizedSort.isEmpty(), !confirmed);
    }
    // Sorting was optimised after the confirmed round, so this switches it off and empties the
    // text.
    Run(&Section(), Text::OptimizeSortOption);
    EXPECT_EQ(Source().cOptimizedSort, "");
}

TEST_F(Sorting, EntriesAreAddedOnceMovedAndRemoved)
{
    ASSERT_TRUE(StartOn("Clients"));
    AddChild(Primary(), "Orders");
    Source().SetSortOrder("CLIENTS.NO desc", false);
    tsSortOrderDlg dialog(nullptr, &Source());
    Open(dialog);
    EXPECT_FALSE(dialog.Get("AddBtn").isEnabled()) << "the first field is in the order already";

    Choose(dialog, "Tables", "Orders");
    EXPECT_THAT(dialog.List("FieldListBox").Texts(), ElementsAre("Orders.Id", "Orders.No", "Orders.Sum"));
    // Adding a field moves the selection on to the next one, so three clicks take Id, No and Sum,
    // after which nothing is left to add.
    for (int field = 0; field < 3; ++field)
        Click(dialog, "AddBtn");
    EXPECT_FALSE(dialog.Get("AddBtn").isEnabled());

    // The order was Clients.No, Id, No, Sum; dragging row 0 to 2 makes it Id, No, Clients.No, Sum.
    // The moved entry stays selected, as its direction shows, and removing row 3 moves the
    // selection to row 2.
    DragRow(dialog.Get<QListWidget>("OrderListBox"), 0, 2);
    SaveImage(dialog, "tsSortOrderDialog-filled");
    EXPECT_EQ(dialog.TextValue("Direction"), "Descending");
    Choose(dialog, "OrderListBox", 3);
    Click(dialog, "RemoveBtn");
    EXPECT_EQ(dialog.List("OrderListBox").CurrentRow(), 2);
    // The dialog was not confirmed, so the source still holds its original order, whose entry
    // serves for comparison.
    EXPECT_EQ(dialog.Order(), (SortOrder{{"Orders.Id"}, {"Orders.No"}, Source().aSortOrder[0]}));
}

TEST_F(Sorting, AsAWizardPageItDropsTheFieldsOfAnEarlierSource)
{
    ASSERT_TRUE(StartOn("Clients"));
    AddChild(Primary(), "Orders");
    QWidget wizard;
    tsSortOrderDlg page(&wizard);
    page.Embed(wizard);
    Open(wizard);
    page.SetDataSource(Source());
    // The list runs over both tables: row 1 is Clients.Name and row 4, after Orders.Id and
    // Orders.No, is Orders.Sum. Setting the same source again must keep the two.
    DoubleClick(page, "FieldListBox", 1);
    DoubleClick(page, "FieldListBox", 4);
    page.SetDataSource(Source());
    EXPECT_EQ(page.Order(), (SortOrder{{"Clients.Name"}, {"Orders.Sum"}}));

    const auto user = Picks("Orders");
    // The new source has Orders alone, so Clients.Name has no field to refer to and goes, while
    // Orders.Sum stays.
    ASSERT_TRUE(SelectSource(Section(), nullptr));
    page.SetDataSource(Source());
    EXPECT_EQ(page.Order(), (SortOrder{{"Orders.Sum"}}));
    EXPECT_EQ(page.List("OrderListBox").Count(), 1);
}

TEST_F(Filtering, SwitchingOptimisationOffTakesTheFilterFromTheTable)
{
    ASSERT_TRUE(StartOn("Clients"));
    ShowInBody({"Clients.Name"});
    // The first text answers the first filter prompt and the second the last one, where a
    // character field is refused as a condition.
    prompts.expressions = {"Clients.No <> 2", "Clients.Name"};
    Run(&Source(), Text::FilterOption);
    EXPECT_NE(Source().cOptimizedFilter, "");

    // This empties just the optimised text; the filter itself still holds, so Abel, number 2, is
    // not printed.
    Run(&Source(), Text::OptimizeFilterOption);
    EXPECT_EQ(Source().cOptimizedFilter, "");
    EXPECT_THAT(PrintedAfterReload(), ElementsAre("Cole", "Bach"));

    Run(&Source(), Text::FilterOption);
    EXPECT_THAT(prompts.errors, SizeIs(1)) << "a text is no condition";
}

TEST_F(Filtering, SwitchingOptimisationSaysThatItWasCompilingTheFilter)
{
    ASSERT_TRUE(StartOn("Clients"));
    prompts.expressions = {"Clients.Name"};
    Run(&Source(), Text::FilterOption);
    // Errors from entering the filter are dropped, so that those checked below come from the
    // switching alone.
    prompts.errors.clear();
    Run(&Source(), Text::OptimizeFilterOption);
    Run(&Source(), Text::OptimizeFilterOption);
    // The loop below would pass on an empty list, so there must be at least one error first.
    ASSERT_THAT(prompts.errors, testing::Not(testing::IsEmpty()));
    const QString state = tsLangString(Text::ErrorWhile) + tsLangString(Text::CompilingDataExpressions);
    for (const QString& error : prompts.errors)
        EXPECT_TRUE(error.startsWith(state)) << qPrintable(error);
}

} // namespace
} // namespace tessaly::test
