/*
 * Checks two services of the designer: a store of source rows in numbered slots, and a popup built
 * from a list of options. The first test fills, reads and frees slots through functions that share
 * one store; the second scripts a user who picks an entry in a real QMenu.
 */
#include "designer/context/command_window.h"
#include "designer/context/menu_option_list.h"
#include "designer/context/source_set.h"
#include "harness/controls.h"
#include "harness/expressions.h"
#include "platform/runtime/error.h"

#include <QMenu>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

TEST(SourceSets, TakeTheFirstFreeSlot)
{
    const int first = AlignGroupSegment({{"ORDERS.DBF", "Orders", "DBFNTX"}});
    const int second = AlignGroupSegment({{"items", "Items", "Trading", true}});
    EXPECT_EQ(second, first + 1);
    // Rows and columns count from 1: column 3 of row 1 is "Trading", while row 2 and column 0
    // throw.
    EXPECT_EQ(DBSEle(second, 1, 3), Value("Trading"));
    EXPECT_EQ(DBSEle(second, 1, 4), Value(true));
    EXPECT_THROW(DBSEle(second, 2, 1), Error);
    EXPECT_THROW(DBSEle(second, 1, 0), Error);

    // Slots keep their numbers when another is freed, and the next set, even an empty one, fills
    // the gap.
    KillDBS(first);
    KillDBS(0);
    EXPECT_THROW(DBS(first), Error);
    EXPECT_EQ(DBS(second).front().table, "items");
    EXPECT_EQ(AlignGroupSegment({}), first);
    KillDBS(first);
    KillDBS(second);
}

TEST(MenuOptions, TheChosenCommandGetsTheWindowAndGivesTheAnswer)
{
    PlainCommandWindow window(nullptr);
    const MenuOptionList options{{"Keep", [](CommandWindow&) { return false; }, true},
                                 {},
                                 {"Change", [&](CommandWindow& given) { return &given == &window; }}};
    for (const QString choice : {"Keep", "Change"}) {
        const MenuDriver user([&](QMenu& menu) {
            EXPECT_THAT(ItemsOf(menu), testing::ElementsAre("Keep", "-", "Change"));
            EXPECT_TRUE(menu.actions().first()->isChecked());
            ChooseItem(menu, choice);
        });
        EXPECT_EQ(ShowMenuOptions(window, options), choice == "Change");
    }
    // Default options are separators, so there is nothing to choose and the answer is false.
    EXPECT_FALSE(ShowMenuOptions(window, MenuOptionList(2)));
}

} // namespace
} // namespace tessaly::test
