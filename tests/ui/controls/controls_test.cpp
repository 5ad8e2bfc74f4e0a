/*
 * Tests the designer's own controls with simulated mouse and keys. The Controls fixture builds one
 * dialog from a table and opens it, and the tests look their controls up by name and collect what
 * the callbacks report. Pop-up menus are tested apart, with a MenuDriver that must exist before
 * Show, because Show returns only after the menu has closed.
 */
#include "harness/controls.h"

#include "engine/support/screen.h"
#include "ui/controls/drag_drop_list_box.h"
#include "ui/controls/field_lists.h"
#include "ui/controls/pop_up_menu.h"
#include "ui/controls/select_buttons.h"
#include "ui/controls/tab_control.h"

#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using namespace forms;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr Control controls[] = {
    {"Tabs", Custom<tsTabControl>, {4, 2, 230, 15}},
    {"Fields", Custom<tsListBox>, {4, 22, 100, 70}},
    {"Select", Custom<tsSelectButton>, {110, 22, 16, 14}},
    {"SelectAll", Custom<tsSelectAllButton>, {110, 38, 16, 14}},
    {"Remove", Custom<tsRemoveButton>, {110, 54, 16, 14}, Disabled},
    {"RemoveAll", Custom<tsRemoveAllButton>, {110, 70, 16, 14}},
    {"Chosen", Custom<tsDragDropListBox>, {130, 22, 100, 70}},
    {"Tables", DropDownList, {4, 96, 100, 60}, Sorted},
};
// The form refers to the table above, which therefore has to outlive it; both are constants for
// the whole program.
constexpr FormTable form{"Controls", {236, 114}, Text::Test, controls};

class Controls : public testing::Test {
protected:
    Controls()
    {
        for (const char* caption : {"Data", "Fields", "Sort order"})
            tabs.AddPage(caption);
        dialog.List("Chosen").Fill({"A", "B", "C", "D"});
        Open(dialog);
    }

    // Must stay above the reference below: members are initialised in this order, and "Tabs" is
    // looked up in the finished dialog.
    DialogWindow dialog{form, nullptr};
    tsTabControl& tabs = dialog.Get<tsTabControl>("Tabs");
};

TEST_F(Controls, TabsReportEachChangeOnce)
{
    SaveImage(dialog, "controls");
    std::vector<int> changes;
    tabs.PageChange = [&](int page) { changes.push_back(page); };
    const QRect second = tabs.TabRect(1);
    EXPECT_EQ(second.left(), 2 + CalcTextWidth("Data") + 20 + 2);

    // None of these four may report a change: the page that is already current, the right button,
    // the first pixel past the second tab, and page 3, when pages run from 0 to 2.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(0).center());
    QTest::mouseClick(&tabs, Qt::RightButton, {}, second.center());
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, {second.left() + second.width(), 5});
    tabs.SetCurrentPage(3);
    EXPECT_THAT(changes, IsEmpty());

    // The click goes to page 1 and the first key to page 2. The second key finds no further page,
    // and RestorePage changes the page without a report, so only 1 and 2 arrive.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, second.center());
    QTest::keyClick(&tabs, Qt::Key_Right);
    QTest::keyClick(&tabs, Qt::Key_Right);
    tabs.RestorePage(0);
    EXPECT_THAT(changes, ElementsAre(1, 2));
    EXPECT_EQ(tabs.CurrentPage(), 0);
}

TEST_F(Controls, APictureButtonHasItsPicturesSizeAndClicksWhenReleasedOnIt)
{
    int clicks = 0;
    dialog.WhenClicked({"Select", "Remove"}, [&] { ++clicks; });
    QWidget& button = dialog.Get("Select");
    // The table asks for 16 by 14, but the button takes its size from its picture.
    EXPECT_EQ(button.size(), QSize(20, 20));

    // The total runs on over the rows. Releases at 30 and -1 miss the button, while 20, just past
    // the last pixel at 19, still counts.
    for (const auto& [x, total] : {std::pair{30, 0}, {-1, 0}, {20, 1}}) {
        QTest::mousePress(&button, Qt::LeftButton);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, {x, 5});
        EXPECT_EQ(clicks, total) << x;
    }
    // "Remove" is disabled in the table and adds nothing; the space bar makes the second click.
    QTest::mouseClick(&dialog.Get("Remove"), Qt::LeftButton);
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, ADraggedEntryMovesWithItsValue)
{
    auto& list = dialog.Get<tsDragDropListBox>("Chosen");
    std::vector<std::pair<int, int>> moves;
    list.DragDropListBoxChange = [&](int from, int to) { moves.emplace_back(from, to); };

    Choose(dialog, "Chosen", 1);
    // Dropping a row on itself is no move and reports nothing.
    DragRow(list, 1, 1);
    // A leaves row 0 for row 2, which gives B, C, A, D. The selection goes along with the dragged
    // entry.
    DragRow(list, 0, 2);
    EXPECT_THAT(dialog.List("Chosen").Texts(), ElementsAre("B", "C", "A", "D"));
    EXPECT_EQ(dialog.TextValue("Chosen"), "A");

    // D goes to the top, giving D, B, C, A. Up has nowhere to go from there, and Down swaps D with
    // B. The return values are the rows the entries were first filled into, so B, D, C, A reads 1,
    // 3, 2, 0.
    DragRow(list, 3, 0);
    QTest::keyClick(&list, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(&list, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_THAT(list.ReturnValues(), ElementsAre(1, 3, 2, 0));
    EXPECT_THAT(moves, ElementsAre(Pair(0, 2), Pair(3, 0), Pair(0, 1)));
}

TEST_F(Controls, AFieldListHoldsTheFieldsOfExactlyOneTableOrOfAll)
{
    // MacroExpression must be overridden before a field can be created; these tests need nothing
    // but the name.
    struct NamedField : ExpressionField {
        QString MacroExpression() const override { return {}; }
    };
    FieldList fields;
    for (const char* name : {"ORDERS.X", "ORD.A", "ORD.B"})
        fields.emplace_back(std::make_shared<NamedField>())->cAbsName = name;
    const ListControl list = dialog.List("Fields");

    // "ORD" is also how "ORDERS.X" begins, so the whole name up to the point has to match.
    __SetFields(fields, list, "ORD");
    EXPECT_THAT(list.Texts(), ElementsAre("ORD.A", "ORD.B"));
    EXPECT_EQ(FieldAt(list, list.CurrentRow()), fields[1]);
    // Case counts in the table name: "ord" matches nothing, the list is empty, and FieldAt answers
    // null for its current row.
    __SetFields(fields, list, "ord");
    EXPECT_EQ(FieldAt(list, list.CurrentRow()), nullptr);
    __SetFields(fields, list);
    EXPECT_EQ(list.Count(), 3);
}

TEST(PopUpMenu, DescribesItsEntriesAndRunsACommandAfterItHasClosed)
{
    QMainWindow frame;
    frame.statusBar();
    // QPointer turns null when the widget is deleted, which is how the test sees at the end that
    // the command ran.
    const QPointer owner = new QWidget(&frame);
    Open(frame);
    // The command deletes the menu's owner, as closing a window does. The menu must be off the
    // screen by then, and Show must not use the owner afterwards.
    const auto closeOwner = [&] {
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        delete owner;
    };

    const MenuDriver user([&](QMenu& menu) {
        EXPECT_THAT(ItemsOf(menu), ElementsAre("Grid", "Paste", "-", "Close"));
        EXPECT_TRUE(menu.actions()[0]->isChecked());
        EXPECT_FALSE(menu.actions()[1]->isEnabled());
        // With nothing highlighted yet, Up goes round to the last entry, whose description then
        // appears in the status bar.
        QTest::keyClick(&menu, Qt::Key_Up);
        EXPECT_EQ(frame.statusBar()->currentMessage(), "Closes the window");
        ChooseItem(menu, "Close");
    });
    tsPopUpMenu(owner, {{.caption = "&Grid", .checked = true},
                        {.caption = "Paste", .enabled = false},
                        {},
                        {.caption = "Close", .command = closeOwner, .description = "Closes the window"}})
        .Show();

    EXPECT_TRUE(owner.isNull());
    EXPECT_EQ(frame.statusBar()->currentMessage(), "");
}

TEST(PopUpMenu, RunsTheCommandOfASubmenuAndNoneWhenDismissed)
{
    int runs = 0;
    const tsPopUpMenu popUp(nullptr, {{.caption = "Align", .items = {{"Left", [&] { ++runs; }}}}});
    {
        // The inner block ends this driver before the next is made, so that one driver at a time
        // answers the menu.
        const MenuDriver user([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); });
        popUp.Show();
    }
    EXPECT_EQ(runs, 0);

    const MenuDriver user([](QMenu& menu) {
        // Down highlights "Align" and Right opens its submenu, where the command is.
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Right);
        ChooseItem(*menu.actions()[0]->menu(), "Left");
    });
    popUp.Show();
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace tessaly::test
