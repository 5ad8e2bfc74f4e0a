/*
 * Mouse and key events go to a design canvas, and the tests read back the designer's list of
 * selected objects, the shell's text and the objects themselves. The last object in that list is
 * the primary one, which the shell describes when it is selected alone. The fixture's change count
 * must stay at zero while objects are merely being selected.
 */
#include "canvas_fixture.h"
#include "engine/drawobjects/field.h"

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Selecting : public CanvasTest {
protected:
    tsRectangle& a = Add(header, {10, 10, 100, 20});
    tsRectangle& b = Add(body, {10, 80, 100, 20});
    tsRectangle& c = Add(body, {200, 80, 100, 20});
    const QPoint onA{40, 20};
    const QPoint onB{40, 90};
    const QPoint onC{230, 90};
};

TEST_F(Selecting, ClicksChooseAddAndClear)
{
    ClickAt(onA);
    EXPECT_THAT(shell.PermanentText().toStdString(),
                testing::MatchesRegex(R"(\(10, 10\) .+ \(109, 29\)  \(100 x 20\))"));
    ClickAt(onB, Qt::ShiftModifier);
    ClickAt(onC, Qt::ShiftModifier);
    EXPECT_EQ(shell.PermanentText(), ".");

    ClickAt(onA);
    // A plain click on a selected object keeps the others selected and makes it the primary one.
    // It trades places with c; moving it to the end would give b, c, a.
    EXPECT_THAT(Designer().SelectedObjects(), ElementsAre(&c, &b, &a));
    EXPECT_TRUE(ScreenIsFresh());

    ClickAt({400, 50});
    EXPECT_EQ(Designer().SelectedObjects().size(), 3U) << "a caption strip takes no left click";
    ClickAt({400, 20});
    EXPECT_THAT(Designer().SelectedObjects(), IsEmpty());
    EXPECT_FALSE(a.Selected || b.Selected || c.Selected);
    EXPECT_TRUE(ScreenIsFresh());
    EXPECT_EQ(changes, 0);
}

TEST_F(Selecting, TheTopmostObjectWinsExceptOnAHandle)
{
    ClickAt(onB);
    tsField& cover = Add<tsField>(body, {90, 70, 60, 60});
    cover.Expression = "1 + %1";
    // The lower right corner of b also lies inside cover, which spans 90 to 149 across and 70 to
    // 129 down. The handle of the selected b wins here, while (97, 90) is on no handle and goes to
    // cover.
    ClickAt({109, 99});
    EXPECT_THAT(Designer().SelectedObjects(), ElementsAre(&b));
    ClickAt({97, 90});
    EXPECT_THAT(Designer().SelectedObjects(), ElementsAre(&cover));
    EXPECT_TRUE(shell.PermanentText().endsWith("(60 x 60)   Exp: 1 + %1"));
}

TEST_F(Selecting, AnObjectThatIsDeselectedIsNoLongerThePrimaryOne)
{
    ClickAt(onA);
    ClickAt(onB, Qt::ShiftModifier);
    ClickAt(onB, Qt::ShiftModifier);
    EXPECT_TRUE(shell.PermanentText().startsWith("(10, 10)"));
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(a.AbsWidth(), 101);

    ClickAt(onA, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(a.AbsWidth(), 101);
    EXPECT_EQ(b.AbsWidth(), 100);
    EXPECT_TRUE(ScreenIsFresh());
}

TEST_F(Selecting, TheRubberBandTakesWhatItTouchesInEveryBand)
{
    // The drag may run in any direction, yet the objects come out in the order a, b, c. The first
    // case spans 50 to 150 across and 5 to 85 down: it reaches a, and b from 80 on, but not c at
    // 200.
    const struct {
        QPoint from;
        QPoint to;
        std::vector<tsRectangle*> touched;
    } cases[] = {
        {{150, 5}, {50, 85}, {&a, &b}}, {{-20, 120}, {250, 15}, {&a, &b, &c}},
        {{150, 90}, {400, 90}, {&c}},   {{150, 40}, {0, 70}, {}},
        {{150, 90}, {151, 91}, {}},
    };
    for (const auto& [from, to, touched] : cases) {
        Drag(from, to);
        EXPECT_EQ(Designer().SelectedObjects(), touched) << to.x();
        EXPECT_EQ(Designer().Selected().Primary(), touched.empty() ? nullptr : touched.back());
        EXPECT_TRUE(ScreenIsFresh());
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(Selecting, EachSectionKeepsItsSelectionButBackgroundModeDoesNot)
{
    AddSection(report, {}, SectionBandFlags::Triggered);
    ClickAt(onA);
    report.SetSectionNo(2);
    EXPECT_THAT(Designer().SelectedObjects(), IsEmpty());
    report.SetSectionNo(1);
    EXPECT_THAT(Designer().SelectedObjects(), ElementsAre(&a));

    // Entering background mode drops the selection, so the two keys find nothing to move or
    // delete.
    SetBackGroundMode(true);
    Key(Qt::Key_Right);
    Key(Qt::Key_Delete);
    EXPECT_FALSE(a.Selected);
    EXPECT_EQ(changes, 0);

    report.SetSectionNo(2);
    EXPECT_FALSE(Designer().OffersBackground());
    EXPECT_FALSE(report.lBkgndMode);
}

TEST_F(Selecting, DestroyedObjectsDropOutEvenInMidDrag)
{
    ClickAt(onB);
    ClickAt(onA, Qt::ShiftModifier);
    PressAt({109, 29});
    MoveTo({150, 40});
    // Erasing the band destroys a while its corner is being dragged. The next move and the release
    // must cope without it, and the test must not touch a from here on.
    section.aBands.erase(section.aBands.begin());
    section.CalcBandPosition();
    MoveTo({160, 40});
    Release();
    EXPECT_THAT(Designer().SelectedObjects(), ElementsAre(&b));
    EXPECT_EQ(changes, 0);
}

} // namespace
} // namespace tessaly::test
