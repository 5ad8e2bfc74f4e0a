/*
 * Checks every use of a held mouse button on the canvas: moving objects, stretching them by their
 * handles and drawing new ones, followed by the grid calculations that snapping rests on. A drag
 * shows an outline and changes the object on release, when it is also reported as one change. The
 * expected numbers follow from the fixture's band rows and from boxes that count both end pixels,
 * so a box from column 100 to 159 is 60 wide. Loops delete their object after each case to leave
 * the band empty for the next.
 */
#include "canvas_fixture.h"
#include "designer/designsurface/grid.h"
#include "engine/drawobjects/line.h"
#include "harness/dialogs.h"

#include <QTest>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Moving = CanvasTest;
using Stretching = CanvasTest;
using Drawing = CanvasTest;
using Grid = CanvasTest;

TEST_F(Moving, StartsBeyondOnePixelAndIsOneChange)
{
    const tsRectangle& box = Add(body, {100, 80, 60, 30});
    Drag({115, 95}, {116, 96});
    EXPECT_EQ(changes, 0);

    PressAt({115, 95});
    MoveTo({117, 95});
    MoveTo({215, 105});
    EXPECT_EQ(canvas->cursor().shape(), Qt::SizeAllCursor);
    // Until the release just the outline moves. It is 100 columns and 10 rows on, so its left edge
    // is the grey pixel at column 200 checked next.
    EXPECT_EQ(box.Origin(), QPoint(100, 80));
    EXPECT_EQ(ColorAt({200, 100}), QColor(128, 128, 128));
    EXPECT_TRUE(ScreenIsFresh());
    Release();

    EXPECT_EQ(box.Origin(), QPoint(200, 90));
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(ScreenIsFresh());
}

TEST_F(Moving, ObjectsPassToTheBandThatTheyReach)
{
    // The middle of the object picks the band. With 30 rows, a top on row 40 puts the middle on
    // 55, still the header's; one row further it counts for the body, and the top is pushed down
    // to row 66. On the last band the bottom is held on row 285, which gives a top of 285 - 29 =
    // 256.
    const struct {
        QPoint wanted;
        QPoint reached;
        tsBand* band;
    } cases[] = {
        {{50, 10}, {50, 10}, &header},   {{50, 40}, {50, 40}, &header}, // its middle is 8 rows below the band
        {{50, 41}, {50, 66}, &body},     {{50, 170}, {50, 180}, &footer}, {{-300, -50}, {-96, 0}, &header},
        {{900, 380}, {661, 256}, &last},
    };
    for (const auto& [wanted, reached, band] : cases) {
        tsRectangle& box = Add(body, {100, 80, 60, 30});
        const QPoint grip(15, 15);
        Drag(box.Origin() + grip, wanted + grip);
        EXPECT_EQ(box.Origin(), reached) << wanted.y();
        EXPECT_THAT(ObjectsOf(*band), ElementsAre(&box)) << wanted.y();
        Key(Qt::Key_Delete);
    }
}

TEST_F(Moving, AnObjectThatHangsOutOfTheLastBandStaysInIt)
{
    const tsRectangle& tall = Add(last, {100, 270, 60, 80});
    ClickAt({115, 280});
    Designer().Menu_CenterObjects();
    // Centred between the margins: (624 - 60) / 2 = 282. The middle of the box lies below the last
    // band, but no further band follows that could take it.
    EXPECT_EQ(tall.Origin(), QPoint(282, 270));
    EXPECT_THAT(ObjectsOf(last), ElementsAre(&tall));
}

TEST_F(Moving, AnObjectThatLiesOutsideItsBandIsHandedOver)
{
    const tsRectangle& stray = Add(header, {100, 100, 60, 30});
    const tsRectangle& box = Add(body, {300, 100, 60, 30});
    Designer().Menu_SelectAll();
    Drag({315, 115}, {325, 115});
    // A move of 10 columns is enough to hand the stray box over, since its rows 100 to 129 are the
    // body's. It joins at the end of the list, behind the box that was already there.
    EXPECT_THAT(ObjectsOf(body), ElementsAre(&box, &stray));
    EXPECT_THAT(ObjectsOf(header), IsEmpty());
}

TEST_F(Moving, SnapsToTheGridOfTheBandThatItIsOver)
{
    SnapTo(10);
    const tsRectangle& box = Add(header, {100, 10, 60, 30});
    Drag({115, 25}, {138, 94});
    // Unsnapped, the box would land on 123, 79. The body's grid rows start at 66, so the nearest
    // is 76; by the header's grid it would have been 80.
    EXPECT_EQ(box.Origin(), QPoint(120, 76));
}

TEST_F(Moving, RestingNearAnEdgeScrollsToTheEndAndTakesTheOutlineAlong)
{
    Shrink({850, 200});
    const tsRectangle& box = Add(body, {100, 80, 60, 20});
    PressAt({115, 97});
    MoveTo({115, 195});
    // No further mouse move is sent, so the scrolling has to go on by itself while the wait runs
    // the event loop. The minute is just an upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return section.nPixels2Top == 104; }, 60'000));
    Release();
    // The pointer ends over row 195 + 104 = 299 and holds the box 17 rows below its top, which
    // would give 282. The last band ends on row 285, so the 20 rows of the box stop at 266.
    EXPECT_EQ(box.Origin(), QPoint(100, 266));
    EXPECT_EQ(down->value(), down->maximum());
}

TEST_F(Stretching, EachHandleMovesItsOwnSides)
{
    // Handles in the middle of a side ignore the other axis, hence the stray coordinates such as
    // 10 and 70. The fourth case is stopped by the body's last row: 161 - 90 + 1 = 72. In the last
    // case the left side passes the right one, which stays on column 159, so the box runs from 159
    // to 179.
    const struct {
        QPoint handle;
        QPoint to;
        BoundingBox box;
        Qt::CursorShape pointer;
    } cases[] = {
        {{100, 90}, {90, 80}, {90, 80, 70, 40}, Qt::SizeFDiagCursor},
        {{159, 90}, {169, 80}, {100, 80, 70, 40}, Qt::SizeBDiagCursor},
        {{100, 119}, {90, 129}, {90, 90, 70, 40}, Qt::SizeBDiagCursor},
        {{159, 119}, {169, 390}, {100, 90, 70, 72}, Qt::SizeFDiagCursor}, // not out of its band
        {{130, 90}, {10, 80}, {100, 80, 60, 40}, Qt::SizeVerCursor},
        {{130, 119}, {10, 129}, {100, 90, 60, 40}, Qt::SizeVerCursor},
        {{159, 105}, {169, 70}, {100, 90, 70, 30}, Qt::SizeHorCursor},
        {{100, 105}, {179, 70}, {159, 90, 21, 30}, Qt::SizeHorCursor}, // past the other side
    };
    for (const auto& [handle, to, stretched, pointer] : cases) {
        const tsRectangle& box = Add(body, {100, 90, 60, 30});
        ClickAt({115, 105});
        PressAt(handle);
        // Goes too far first, so that an outline has to be wiped and the result must depend on the
        // last position alone.
        MoveTo(to + QPoint(5, 5));
        MoveTo(to);
        EXPECT_EQ(canvas->cursor().shape(), pointer);
        Release();
        EXPECT_EQ(box.oBoundingBox.Origin(), stretched.Origin()) << to.x();
        EXPECT_EQ(box.oBoundingBox.Size(), stretched.Size()) << to.x();
        EXPECT_TRUE(ScreenIsFresh());
        Key(Qt::Key_Delete);
    }
}

TEST_F(Stretching, ALineKeepsItsDirection)
{
    const tsLine& line = Add<tsLine>(body, {100, 90, 60, 30});
    ClickAt({115, 105});
    Drag({159, 119}, {51, 101});
    // A negative size means that the line runs leftwards from its origin: columns 100 down to 51
    // are 50 pixels, stored as -50.
    EXPECT_EQ(line.oBoundingBox, BoundingBox(100, 90, -50, 12));
}

TEST_F(Stretching, ASideThatIsOutOfSightStaysWhereItIs)
{
    Shrink({500, 400});
    const tsRectangle& wide = Add(body, {0, 90, 600, 30});
    ClickAt({50, 105});
    Drag({300, 90}, {300, 80});
    // The canvas ends near column 403 and the box on 599. Pulling up the top adds 10 rows and must
    // not trim the width to what is visible.
    EXPECT_EQ(wide.oBoundingBox, BoundingBox(0, 80, 600, 40));
}

TEST_F(Drawing, ShapesKeepTheDirectionOfTheDragAndStayInTheirBand)
{
    // Sizes keep the sign of the drag. The ellipse is pulled up to row 10 but stops at the body's
    // top: rows 100 to 66 are 35, stored as -35.
    const struct {
        WorkTool tool;
        QPoint to;
        QSize size;
    } cases[] = {
        {WorkTool::Rectangle, {149, 109}, {50, 10}},
        {WorkTool::Ellipse, {51, 10}, {-50, -35}},
        {WorkTool::Line, {102, 100}, {3, 1}},
    };
    for (const auto& [tool, to, size] : cases) {
        SelectTool(tool);
        Drag({100, 100}, to);
        tsRectangle* drawn = body.aObjList.back().get();
        // The comparison relies on tools and object types having the same numbers for these three
        // shapes.
        EXPECT_EQ(static_cast<int>(drawn->ObjType()), static_cast<int>(tool));
        EXPECT_EQ(drawn->oBoundingBox, BoundingBox({100, 100}, size));
        EXPECT_THAT(Designer().SelectedObjects(), ElementsAre(drawn));
        EXPECT_EQ(canvas->cursor().shape(), Qt::CrossCursor);
        EXPECT_TRUE(ScreenIsFresh());
    }
    EXPECT_EQ(changes, 3);
}

TEST_F(Drawing, NothingComesOfAClickOrOfADragThatBeginsOutsideTheBands)
{
    SelectTool(WorkTool::Rectangle);
    // One pixel counts as a click. Of the other two starting points, row 55 is on the header's
    // strip and row 350 is below the last strip, which ends on 303.
    Drag({100, 100}, {101, 101});
    Drag({100, 55}, {200, 100});
    Drag({100, 350}, {200, 100});
    EXPECT_EQ(changes, 0);
}

TEST_F(Drawing, BothCornersSnap)
{
    SnapTo(10);
    SelectTool(WorkTool::Rectangle);
    Drag({23, 79}, {57, 500});
    // The start snaps to 20, 76. The end is held in the body and goes to 60, 156, the last grid
    // row before 161, so the size is 41 by 81.
    EXPECT_EQ(body.aObjList.at(0)->oBoundingBox, BoundingBox(20, 76, 41, 81));
}

TEST_F(Drawing, AFieldAsksForItsExpressionAndSoDoesADoubleClick)
{
    SelectTool(WorkTool::Field);
    // No answer is prepared for the expression yet, so no field is created, though the prompt is
    // counted among those offered below.
    Drag({100, 100}, {110, 104});
    EXPECT_THAT(ObjectsOf(body), IsEmpty());
    EXPECT_EQ(changes, 0);

    Prompted().expressions = {"6 * 7", "'abc'"};
    Drag({100, 100}, {110, 104});
    auto& field = dynamic_cast<tsField&>(*body.aObjList.at(0));
    EXPECT_EQ(field.Alignment, TextAlignment::Right);
    const BoundingBox sized = field.oBoundingBox;
    EXPECT_GT(sized.Width(), 40);

    SelectTool(WorkTool::Pointer);
    DoubleClickAt({120, 110});
    EXPECT_THAT(Prompted().offeredExpressions, ElementsAre("", "", "6 * 7"));
    EXPECT_EQ(field.ExpBlk().AsText(), "abc");
    // A new expression leaves the size alone; the width was fitted to the value just once, when
    // the field was drawn.
    EXPECT_EQ(field.oBoundingBox, sized);
    EXPECT_EQ(changes, 2);
}

/// A field takes the width of its values, drawn as small as it may be; near the right margin it comes to end
/// on the margin instead of passing it. One drawn beyond the margin was put there, and ends on the paper's
/// edge.
TEST_F(Drawing, AFieldGrowsNoFurtherThanTheRightMargin)
{
    const int printWidth = section.HPrintAreaExtent();
    const int paperEdge = section.MaxObjRight() + 1;
    SelectTool(WorkTool::Field);
    // The first field has room on its right and stays. The second starts 20 columns before the
    // margin and is shifted left to end on it. The third starts beyond the margin, so the paper's
    // edge is its limit.
    for (const auto& [left, limit] :
         {std::pair{100, printWidth}, {printWidth - 20, printWidth}, {printWidth + 10, paperEdge}}) {
        SCOPED_TRACE(left);
        Prompted().expressions = {"'twenty characters...'"};
        Drag({left, 100}, {left + 10, 104});
        const BoundingBox& box = body.aObjList.back()->oBoundingBox;
        EXPECT_GT(box.AbsWidth(), 150);
        EXPECT_EQ(box.WinLeft(), std::min(left, limit - box.AbsWidth()));
        EXPECT_EQ(box.WinTop(), 100);
    }
    EXPECT_EQ(changes, 3);
    SaveImage(*canvas, "canvas-fields-at-the-right-margin");
}

TEST_F(Grid, FindsLinesInsideTheArea)
{
    SnapTo(10);
    const BoundingBox area(-35, 66, 100, 96);
    // The area covers columns -35 to 64 and rows 66 to 161. From column -35 the line at -40 is as
    // near as -30 but lies outside, so -30 is taken; row 166 is ruled out likewise.
    EXPECT_EQ(CalcNearestGridPoint(section, {23, 79}, area), QPoint(20, 76));
    EXPECT_EQ(CalcNearestGridPoint(section, {-35, 161}, area), QPoint(-30, 156));
    // No grid line crosses columns 12 to 16 or rows 78 to 82, so the point is returned as it was.
    EXPECT_EQ(CalcNearestGridPoint(section, {13, 79}, {12, 78, 5, 5}), QPoint(13, 79));

    // A start on a line moves on to the next one. Where that would leave the area, as 70 and -40
    // do, the start is returned.
    for (const auto& [x, direction, next] :
         {std::tuple{-15, 1, -10}, {-15, -1, -20}, {20, 1, 30}, {20, -1, 10}, {60, 1, 60}, {-30, -1, -30}})
        EXPECT_EQ(CalcNextHGridLoc(section, x, direction, area), next) << x;
    EXPECT_EQ(CalcNextVGridLoc(section, 70, 1, area), 76);
}

TEST_F(Grid, AStepBelowOnePixelCountsAsTwo)
{
    report.lGridOn = true;
    SnapTo(0);
    EXPECT_EQ(CalcNearestGridPoint(section, {4, 70}, {0, 66, 100, 96}), QPoint(4, 70));
    EXPECT_EQ(ColorAt({4, 70}), Qt::black);
    EXPECT_EQ(ColorAt({5, 70}), Qt::white);

    report.lGridInches = report.lMetric = true;
    report.nHGrid = 0.5;
    report.nVGrid = -3;
    // Half a centimetre comes to 19 pixels, and the negative step is raised to the minimum of 2.
    EXPECT_EQ(GridStep(report), QSize(19, 2));
}

} // namespace
} // namespace tessaly::test
