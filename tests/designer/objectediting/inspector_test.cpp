/*
 * Plays a user working in the object inspector and checks that edits made from its tree reach the
 * report, the tree's own text and the canvas. The fixture fills the header band, and a test hands
 * Inspect a script that runs while the dialog is open. Inside it, EditField right-clicks one fixed
 * row, picks a menu entry and plays the dialog that follows. The dialog and tree pointers are set
 * just before the script starts, so what uses them belongs inside a script.
 */
#include "designer/objectediting/obj_inspect_dlg.h"
#include "editing_fixture.h"
#include "engine/drawobjects/ellipse.h"
#include "engine/drawobjects/fixed_field.h"
#include "ui/controls/hierarchical_list_box.h"

#include <QMenu>

namespace tessaly::test {
namespace {

using testing::Contains;

QStringList AllAttributes(const tsHLB_Item& node)
{
    // Depth first: an attribute's text comes before the texts nested under it, and a node without
    // attributes ends the recursion with an empty list.
    QStringList texts;
    for (const auto& attribute : node.aAttribs)
        texts << attribute->cText << AllAttributes(*attribute);
    return texts;
}

class Inspector : public EditingTest {
protected:
    // Row 0 is the header band and row 1 the ellipse, so row 2 is the field that InHeader(1)
    // returns.
    static constexpr int fieldRow = 2;

    void SetUp() override
    {
        Start([](tsBand& header) {
            AddObject<tsEllipse>(header, {10, 10, 40, 40});
            AddField(header, "Orders.ShipVia", {100, 10, 100, 30});
            AddObject<tsFixedField>(header, {10, 80, 100, 20});
        });
    }

    void Inspect(const std::function<void()>& script)
    {
        const auto user = Drive<tsObjInspectDlg>([&](tsObjInspectDlg& dialog) {
            inspector = &dialog;
            tree = &dialog.Get<tsHierarchicalListBox>("TheListBox1");
            script();
            Click(dialog, "CloseBtn");
        });
        RunCommand(Window(), Command::ObjectInspector);
    }

    /// Chooses from the field's menu, plays the user in the dialog, and confirms.
    void EditField(const QString& item, const Script& script)
    {
        // Both drivers must be in place before the right click, since the menu choice it leads to
        // opens the dialog.
        const auto user = Drive([&](DialogWindow& dialog) {
            EXPECT_EQ(dialog.parent(), inspector);
            script(dialog);
            Click(dialog, "OkBtn");
        });
        const MenuDriver chooser([&](QMenu& menu) {
            EXPECT_EQ(ItemsOf(menu).value(0), "Align");
            ChooseItem(menu, item);
        });
        RightClickRow(*tree, fieldRow);
    }

    QWidget* inspector = nullptr;
    tsHierarchicalListBox* tree = nullptr;
};

TEST_F(Inspector, ListsBandsAndObjectsAndOpensABandsMenu)
{
    Inspect([this] {
        QStringList rows;
        for (int row = 0; row < 5; ++row)
            rows << tree->GetObject(row)->cText;
        EXPECT_EQ(rows, (QStringList{Header().cCaption, "Ellipse", "Field", "Field", Body().cCaption}));

        const MenuDriver user([this](QMenu& menu) {
            EXPECT_EQ(menu.parent(), inspector);
            ChooseItem(menu, "Skip Band if Empty");
        });
        RightClickRow(*tree, 0);
    });
    EXPECT_TRUE(Header().lSkipIfEmpty);
}

TEST_F(Inspector, AChangeShowsInTheTreeAndOnTheCanvas)
{
    Inspect([this] {
        EditField("Border", [](DialogWindow& dialog) {
            Choose(dialog, "Lines", 7);
            Click(dialog, "LeftButton");
        });
        EXPECT_THAT(AllAttributes(*tree->GetObject(fieldRow)), Contains("Left thickness = 7"));
        EXPECT_EQ(Window().Canvas().grab().toImage().pixelColor(Designer().XlateObjPoint2CV({102, 25})),
                  Qt::black);

        EditField("Text Alignment", [](DialogWindow& dialog) { Click(dialog, "RightAlignmentBtn"); });
        EXPECT_THAT(AllAttributes(*tree->GetObject(fieldRow)), Contains("Text Alignment = Right"));

        tree->GetObject(fieldRow)->lAttribsOpen = true;
        tree->Refresh();
        SaveImage(*inspector, "object_inspector");
    });
    EXPECT_TRUE(CanvasIsFresh());
}

TEST_F(Inspector, AFieldsConditionIsBuiltInTheReportsSection)
{
    Prompted().expressions = {"Orders.Paid"};
    Inspect(
        [this] { EditField("Field Settings", [](DialogWindow& dialog) { Click(dialog, "PrintWhenBtn"); }); });
    EXPECT_EQ(InHeader(1).PrintWhenExp, "Orders.Paid");
    // Asserted because the next line runs the block.
    ASSERT_TRUE(InHeader(1).PrintWhenBlk);
    EXPECT_TRUE(InHeader(1).PrintWhenBlk().IsLogical());
}

TEST_F(Inspector, ActsOnTheClickedRowWhateverTheCanvasShows)
{
    // Object 0, the ellipse, is selected on the canvas while row 2 is clicked, so only object 1
    // may move. The 100 below is the field's width.
    Select({0});
    Inspect(
        [this] { EditField("Align", [](DialogWindow& dialog) { Click(dialog, "BandCenterHorizontal"); }); });
    EXPECT_EQ(InHeader(0).WinLeft(), 10);
    EXPECT_EQ(InHeader(1).WinLeft(), (report->Section()->HPrintAreaExtent() - 100) / 2);

    Window().SetBackGroundMode(true);
    Inspect([this] { EditField("Align", [](DialogWindow& dialog) { Click(dialog, "BandBottom"); }); });
    EXPECT_EQ(InHeader(1).WinBottom(), 150);
    EXPECT_TRUE(report->lBkgndMode);
}

} // namespace
} // namespace tessaly::test
