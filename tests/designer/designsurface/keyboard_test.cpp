/*
 * Checks the keys on the canvas and the editor that opens over a text. Without an editor, arrows
 * move or resize the selected objects and Delete removes them; while one is open, the same keys
 * belong to the text being typed. The typed text reaches the object when editing ends, and that
 * counts as one change. Keys sent through Type go to the widget that has the focus, so those tests
 * also depend on the editor taking it.
 */
#include "canvas_fixture.h"
#include "designer/designsurface/in_place_edit.h"
#include "engine/drawobjects/line.h"
#include "harness/controls.h"
#include "harness/cross_tab_builder.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Keyboard : public CanvasTest {
protected:
    // Sends a single event flagged as auto-repeat, as a key that is held down produces.
    void Repeat(QEvent::Type type, Qt::Key key)
    {
        QKeyEvent event(type, key, {}, {}, true);
        QCoreApplication::sendEvent(canvas, &event);
    }
};

TEST_F(Keyboard, ArrowsMoveTheSelectionWithinPaperAndBand)
{
    const tsRectangle& box = Add(body, {-80, 130, 60, 30});
    ClickAt({-65, 145});
    Key(Qt::Key_Up);
    Repeat(QEvent::KeyPress, Qt::Key_Left);
    // A single press moves by 1 pixel and a repeated one by 12: -80 - 12 = -92.
    EXPECT_EQ(box.Origin(), QPoint(-92, 129));

    Repeat(QEvent::KeyPress, Qt::Key_Left);
    Repeat(QEvent::KeyPress, Qt::Key_Down);
    // Both steps are cut short: -104 by the paper's edge at -96, and 141 by the body's last row,
    // as 161 - 29 = 132.
    EXPECT_EQ(box.Origin(), QPoint(-96, 132));
    Key(Qt::Key_Left);
    // The last press to the left found no room, and a move that goes nowhere is no change.
    EXPECT_EQ(changes, 4);

    SnapTo(10);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Up);
    // With snapping on, a press goes to the next grid line instead of adding a step: -96 to -90 to
    // -80, and 132 up to 126, which is 66 + 60.
    EXPECT_EQ(box.Origin(), QPoint(-80, 126));
    EXPECT_TRUE(ScreenIsFresh());
}

TEST_F(Keyboard, ShiftAndArrowsResizeAsFarAsThereIsRoom)
{
    const tsRectangle& box = Add(body, {100, 131, 2, 30});
    ClickAt({100, 138});
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down})
        Key(key, Qt::ShiftModifier);
    // The second press of each key does nothing: the width may not fall below 1, and the bottom
    // has reached row 161.
    EXPECT_EQ(box.Size(), QSize(1, 31));
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(ScreenIsFresh());

    const tsLine& line = Add<tsLine>(body, {300, 100, -40, -20});
    ClickAt({280, 90});
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    // The keys move the free end of the line, whichever way it points. One to the left lengthens a
    // line that runs leftwards, and one down shortens a line that runs upwards.
    EXPECT_EQ(line.oBoundingBox, BoundingBox(300, 100, -41, -19));
}

TEST_F(Keyboard, DeleteActsOnTheRealReleaseAndNotInADrag)
{
    Add(body, {100, 80, 60, 30});
    ClickAt({115, 95});
    Repeat(QEvent::KeyRelease, Qt::Key_Delete);
    PressAt({115, 95});
    MoveTo({125, 95});
    // The mouse button is still down, so the key is ignored and the object survives the drag.
    Key(Qt::Key_Delete);
    Release();
    EXPECT_EQ(body.aObjList.size(), 1U);

    Key(Qt::Key_Delete);
    EXPECT_THAT(ObjectsOf(body), IsEmpty());
    EXPECT_TRUE(ScreenIsFresh());
}

TEST_F(Keyboard, TheFixedFieldsOfACrossTabAreNeitherDeletedNorMovedOutOfTheirBand)
{
    tsSection& crossTab = AddCrossTab(report, {"ORDERS.DBF", "'r'", "'c'", "1"});
    report.SetSectionNo(crossTab.SectionNo());
    const tsBand& rows = Band(crossTab, BandType::Body);
    const std::vector<tsRectangle*> fields = ObjectsOf(rows);
    const QPoint inField = fields.at(0)->Origin() + QPoint(8, 6);

    ClickAt(inField);
    Key(Qt::Key_Delete);
    for (const Command command :
         {Command::Cut, Command::Delete, Command::SetFont, Command::Order, Command::Group})
        EXPECT_FALSE(Designer().Allows(command)) << static_cast<int>(command);
    Drag(inField, inField - QPoint(0, 200));
    EXPECT_EQ(ObjectsOf(rows), fields);
    // The field may hang out of its band but not leave it: dragged 200 rows up, it stops with its
    // bottom on the band's first row.
    EXPECT_EQ(fields[0]->AbsBottom(), rows.nCanvasTop);
}

class EditingInPlace : public CanvasTest {
protected:
    EditingInPlace() { text.TextValue = "Old"; }

    void Type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    bool Editing() { return canvas->Edit().isVisible(); }

    tsText& text = Add<tsText>(body, {100, 80, 120, 30});
    const QPoint onText{130, 95};
};

TEST_F(EditingInPlace, ANewTextIsTypedAtOnceAndTakenOverByTheNextClick)
{
    SelectTool(WorkTool::Text);
    Drag({400, 120}, {301, 116});
    const auto& drawn = dynamic_cast<tsText&>(*body.aObjList.at(1));
    // Unlike shapes, a text drawn up and to the left is stored with positive sizes: columns 301 to
    // 400 and rows 116 to 120.
    EXPECT_EQ(drawn.oBoundingBox, BoundingBox(301, 116, 100, 5));
    const QRect editor = canvas->Edit().geometry();
    EXPECT_EQ(editor.topLeft(), Designer().XlateObjPoint2CV({300, 115}));
    EXPECT_GT(editor.height(), drawn.CharacterCell().height());

    Type("One");
    Key(Qt::Key_Return);
    Type("Twoo");
    // Left and Delete take the surplus letter out of the text. Had the canvas received these keys,
    // the object would have moved or vanished, which the check of its origin would show.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Delete, Qt::Key_Down, Qt::Key_Right})
        Key(key);
    EXPECT_EQ(drawn.TextValue, "");

    ClickAt({500, 20});
    EXPECT_EQ(drawn.TextValue, "One\r\nTwo");
    EXPECT_EQ(drawn.Origin(), QPoint(301, 116));
    EXPECT_TRUE(canvas->hasFocus());
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(ScreenIsFresh());
}

TEST_F(EditingInPlace, TheTextToolEditsWithoutSelecting)
{
    SelectTool(WorkTool::Text);
    ClickAt(onText);
    EXPECT_FALSE(text.Selected);
    Type("er");
    // The point is on the text's left edge, inside the editor, so the click does not end the
    // editing.
    ClickAt({100, 95});
    EXPECT_TRUE(Editing());
    EXPECT_EQ(changes, 0);
    // While the editor is open, Cut and Paste are offered for its text. Delete is meant for
    // objects, and none is selected.
    EXPECT_TRUE(Designer().Allows(Command::Cut) && pasteEnabled);
    EXPECT_FALSE(Designer().Allows(Command::Delete));
}

TEST_F(EditingInPlace, TheTextToolStartsANewTextJustOutsideAnOldOne)
{
    SelectTool(WorkTool::Text);
    // The old text covers columns 100 to 219 and rows 80 to 109, so each start is 2 or 3 pixels
    // outside it. The pointer still selects a box from that distance, but the text tool must not.
    for (const auto& [outside, end] : {std::pair{QPoint(97, 95), QPoint(40, 100)},
                                       {QPoint(130, 112), QPoint(180, 130)},
                                       {QPoint(222, 78), QPoint(280, 60)}}) {
        Drag(outside, end);
        Type("New");
        ClickAt({500, 20});
    }
    EXPECT_EQ(text.TextValue, "Old");
    ASSERT_EQ(body.aObjList.size(), 4);
    for (int at : {1, 2, 3})
        EXPECT_EQ(dynamic_cast<const tsText&>(*body.aObjList.at(at)).TextValue, "New") << at;
}

TEST_F(EditingInPlace, SurvivesAMenuWhoseCommandsThenActOnTheText)
{
    DoubleClickAt(onText);
    Key(Qt::Key_A, Qt::ControlModifier);
    // Offscreen, the window stays inactive after a menu, so the commands are given while that is open.
    const MenuDriver user([&](QMenu&) {
        Designer().Menu_CutSelectedObjects();
        Designer().Menu_PasteObjects();
        Designer().Menu_PasteObjects();
    });
    // Row 55 is on the header's strip, so this opens the band's menu while the text is still being
    // edited.
    RightClickAt({400, 55});
    Designer().EndTextEdit();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Old");
    EXPECT_EQ(text.TextValue, "OldOld");
}

TEST_F(EditingInPlace, EndsWhenTheUserTurnsElsewhere)
{
    Shrink({850, 200});
    auto* other = new QLineEdit(frame);
    other->show();
    // Any of these ends the editing: losing the focus, scrolling by one step, and setting the
    // section number, even to that of the section already shown.
    const std::function<void()> turns[] = {[&] { other->setFocus(); }, [&] { down->setValue(2); },
                                           [&] { report.SetSectionNo(1); }};
    for (const auto& turn : turns) {
        const QString before = text.TextValue;
        DoubleClickAt(onText);
        Type("!");
        turn();
        EXPECT_FALSE(Editing());
        EXPECT_EQ(text.TextValue, before + "!");
    }
    EXPECT_EQ(changes, 3);
}

TEST_F(EditingInPlace, GoesWithItsBand)
{
    DoubleClickAt(onText);
    // Takes out the body, which holds the text being edited. The test uses neither of them
    // afterwards, and the editor has to close without writing anything back.
    section.aBands.erase(section.aBands.begin() + 1);
    section.CalcBandPosition();
    EXPECT_FALSE(Editing());
    EXPECT_EQ(changes, 0);
}

} // namespace
} // namespace tessaly::test
