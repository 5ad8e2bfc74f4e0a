/*
 * Works a tree list box with simulated clicks, keys and drags, and checks what it shows by row
 * number, text, indent and pixel colour. The Tree fixture builds one hierarchy that shows nine
 * rows when open, and the tests address those rows by number, so a change to the hierarchy shifts
 * the numbers they use. Callbacks set on the control record what it reports, and two of them
 * decide which drags go through.
 */
#include "ui/controls/hierarchical_list_box.h"

#include "harness/controls.h"
#include "harness/recording_prompts.h"
#include "platform/runtime/error.h"

#include <QContextMenuEvent>
#include <QTest>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int cell = 20;

std::shared_ptr<tsHLB_Item> Node(const char* text, int picture, tsHLB_Item::List attribs = {},
                                 tsHLB_Item::List kids = {})
{
    auto node = std::make_shared<tsHLB_Item>(text, picture);
    node->aAttribs = std::move(attribs);
    node->aKids = std::move(kids);
    return node;
}

class Tree : public testing::Test {
protected:
    Tree()
    {
        // Nine rows of 20 pixels need 180, so nothing scrolls and row n starts at y = 20n, as the
        // pixel checks assume.
        tree.resize(260, 220);
        tree.SetHierarchy({
            Node("Orders", 1, {Node("ORDERS", 3, {}, {Node("CUSTOMER", 3)})},
                 {Node("Items", 1, {Node("Query", 4, {Node("items", 5)})}),
                  Node("Notes", 1, {Node("Data", 2)})}),
            Node("Summary", 1),
        });
        tree.SetBMP("trees/sections", 5, 2);
        Open(tree);
    }

    /// Each text behind one point for each level.
    QStringList Rows() const
    {
        QStringList rows;
        // Ends at the null that GetObject gives for a row past the last. Closed branches have no
        // row numbers, so they are missing from the result.
        for (int row = 0; const tsHLB_Item* node = tree.GetObject(row); ++row)
            rows << QString(node->nLevel, u'.') + node->cText;
        return rows;
    }

    void DoubleClickAt(int row, int x)
    {
        const QPoint point(x, tree.TextRect(row).center().y());
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, point);
    }

    tsHierarchicalListBox tree{nullptr};
};

TEST_F(Tree, ListsAttributesTwoLevelsDeeperAndAboveTheChildren)
{
    tree.SetCurrentItemNo(3);
    SaveImage(tree, "tree");
    EXPECT_THAT(Rows(), ElementsAre("Orders", "..ORDERS", "...CUSTOMER", ".Items", "...Query", ".....items",
                                    ".Notes", "...Data", "Summary"));
    EXPECT_EQ(tree.GetObject(-1), nullptr);
    // A node with attributes has a second cell in front of its text: 10 + 40 = 50. Summary has
    // just the picture and a quarter-cell gap: 10 + 20 + 5 = 35.
    EXPECT_EQ(tree.TextRect(0).left(), cell / 2 + 2 * cell);
    EXPECT_EQ(tree.TextRect(8).left(), cell / 2 + cell + cell / 4);

    // The line that joins the children of "Orders" passes its attributes, and ends at the last child.
    const QImage image = tree.viewport()->grab().toImage();
    // Looks near the bottom of a row, at y = 20 * row + 18. Row 6, Notes, is the last child and
    // the line stops above that point.
    const auto passes = [&](int row) { return image.pixelColor(cell, row * cell + cell - 2).value() < 128; };
    for (int row = 1; row <= 7; ++row)
        EXPECT_EQ(passes(row), row < 6) << row;

    for (const char* strip : {"trees/inspector", "trees/graph_columns"}) {
        tree.SetBMP(strip, 3, 2);
        SaveImage(tree, strip);
        EXPECT_GT(tree.TextRect(5).left(), tree.TextRect(0).left()) << strip;
    }
    // Without a strip there is no indent, so level 5 starts at the same x as level 0.
    tree.SetBMP("missing", 5, 2);
    EXPECT_EQ(tree.TextRect(5).left(), tree.TextRect(0).left());
}

TEST_F(Tree, TakesPicturesFromTheBottomOfTheStripUpwards)
{
    const QImage image = tree.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(cell / 2 + 10, 4), QColor(0xf2b632)) << "a section";
    EXPECT_EQ(image.pixelColor(cell / 2 + 5 * cell + 10, 5 * cell + 5), QColor(0x3f9b5a)) << "an SQL table";
}

TEST_F(Tree, OpensAndClosesChildrenAndAttributesSeparately)
{
    QStringList ends;
    tree.HLBEndItemDblClk = [&](tsHLB_Item& node) { ends << node.cText; };

    // On Orders, x = 20 closes the children, 40 closes the attributes, and 60 is on the text,
    // which neither opens nor reports a node that has something to open.
    DoubleClickAt(0, cell);
    EXPECT_THAT(Rows(), ElementsAre("Orders", "..ORDERS", "...CUSTOMER", "Summary"));
    DoubleClickAt(0, 2 * cell);
    EXPECT_THAT(Rows(), ElementsAre("Orders", "Summary"));
    DoubleClickAt(0, 3 * cell);
    EXPECT_EQ(tree.count(), 2);
    EXPECT_THAT(ends, IsEmpty());

    // Summary has nothing to open. Its text starts at 35, so 40 and 60 are reported and 20, on the
    // picture, is not.
    for (const int x : {cell, 2 * cell, 3 * cell})
        DoubleClickAt(1, x);
    EXPECT_THAT(ends, ElementsAre("Summary", "Summary"));

    tree.SetCurrentItemNo(0);
    // Right opens the children first (2 + 5 rows), then the attributes (7 + 2), then does nothing.
    // Left closes the children first: 9 - 5 = 4.
    for (const auto& [key, rows] :
         {std::pair{Qt::Key_Right, 7}, {Qt::Key_Right, 9}, {Qt::Key_Right, 9}, {Qt::Key_Left, 4}}) {
        QTest::keyClick(&tree, key);
        EXPECT_EQ(tree.count(), rows);
    }
}

TEST_F(Tree, KeepsSelectionAndScrollPositionByRowNumberThroughChanges)
{
    int reported = 0;
    QObject::connect(&tree, &QListWidget::itemSelectionChanged, [&] { ++reported; });
    tree.resize(260, 3 * cell + 10);
    tree.SetCurrentItemNo(3);
    tree.SetTopItemNo(2);

    tsHLB_Item* orders = tree.GetObject(0);
    // Orders has one attribute, so index 1 is refused. Index 0 takes CUSTOMER away with it, and
    // the 99 below is past the end and appends.
    EXPECT_FALSE(tree.DeleteItem(orders, 1, true));
    EXPECT_TRUE(tree.DeleteItem(orders, 0, true));
    tree.AddItem(nullptr, Node("Title", 1), 0);
    tree.AddItem(orders, Node("Last", 1), 99);

    EXPECT_THAT(Rows(), ElementsAre("Title", "Orders", ".Items", "...Query", ".....items", ".Notes",
                                    "...Data", ".Last", "Summary"));
    // Row 3 was Items when it was selected. The selection stays with the number, not with the
    // node.
    EXPECT_EQ(tree.CurrentObject()->cText, "Query");
    EXPECT_EQ(tree.TopItemNo(), 2);

    tree.SetHierarchy({});
    EXPECT_EQ(tree.CurrentObject(), nullptr);
    EXPECT_EQ(reported, 0);
}

TEST_F(Tree, DropsOnlyWithTheOwnersConsent)
{
    std::vector<std::pair<int, int>> drops;
    tree.HLBDrop = [&](int from, int to) { drops.emplace_back(from, to); };
    DragRow(tree, 3, 6);
    EXPECT_THAT(drops, IsEmpty()) << "nothing may be dragged by default";

    const auto isChild = [&](int row) { return tree.GetObject(row)->nLevel == 1; };
    tree.HLBOk2StartDrop = isChild;
    tree.HLBOk2Drop = [&](int, int row) { return isChild(row); };
    DragRow(tree, 0, 6);
    DragRow(tree, 3, 8);
    EXPECT_THAT(drops, IsEmpty());
    EXPECT_EQ(tree.viewport()->cursor().shape(), Qt::ArrowCursor);

    // HLBDrop just records, so the rows stay put and row 6 is current. Ctrl+Up then passes rows 5
    // and 4, which HLBOk2Drop refuses, and reports a drop on 3.
    DragRow(tree, 3, 6);
    QTest::keyClick(&tree, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_THAT(drops, ElementsAre(Pair(3, 6), Pair(6, 3)));
}

TEST_F(Tree, AsksForTheMenuOfANodeThatTheMenuMayRemove)
{
    QStringList asked;
    // Replaces the hierarchy and then still reads the node, so the control must keep it alive
    // until the callback returns. The exception has to end as a prompt and not pass through Qt's
    // event handling.
    tree.HLBRButtonDown = [&](tsHLB_Item& node) {
        tree.SetHierarchy({Node("Other", 1)});
        asked << node.cText;
        throw Error("refused");
    };
    RightClickRow(tree, 4);
    tree.SetCurrentItemNo(0);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {}, {});
    QApplication::sendEvent(&tree, &menuKey);

    EXPECT_THAT(asked, ElementsAre("Query", "Other"));
    EXPECT_EQ(Prompted().errors.size(), 2);
}

} // namespace
} // namespace tessaly::test
