/*
 * Checks what the canvas paints and how it scrolls. The painting tests set up a section and
 * compare single pixels of a full repaint; the scrolling tests work the bars or the wheel and read
 * the offset that the section keeps in nPixels2Left and nPixels2Top. Column 0 lies on the left
 * margin, so the paper begins at column -96. A single step of a bar is 24 pixels.
 */
#include "canvas_fixture.h"
#include "designer/designsurface/band_control.h"
#include "designer/designsurface/canvas_scroller.h"
#include "engine/model/embedded_section_obj.h"
#include "harness/dialogs.h"

#include <QTest>
#include <QWheelEvent>

namespace tessaly::test {
namespace {

using Painting = CanvasTest;
using Scrolling = CanvasTest;

constexpr QColor white(255, 255, 255);
constexpr QColor light(245, 245, 245);
constexpr QColor grey(128, 128, 128);
constexpr QColor face(192, 192, 192);
constexpr QColor black(0, 0, 0);
constexpr QColor red(255, 0, 0);

TEST_F(Painting, ShowsPaperColumnsGridAndStrips)
{
    section.nColCount = 3;
    section.nColWidth = 2;
    section.nColHGap = 0;
    SnapTo(10);
    report.lGridOn = true;
    SaveImage(*canvas, "canvas-columns");

    // The columns are 2 inches wide, or 192 pixels. In the body just the first is white, while the
    // footer, on row 185, is white beyond it too. Grid rows count from the top of their band, so
    // the body's first dots are on row 66 + 10 = 76, and they run on into the margin.
    const std::pair<QPoint, QColor> cases[] = {
        {{-95, 5}, light},  {{-1, 5}, grey},    {{0, 5}, white},   {{622, 5}, white},  {{623, 5}, grey},
        {{750, 5}, light},  {{192, 70}, white}, {{193, 70}, grey}, {{194, 70}, light}, {{194, 185}, white},
        {{0, 76}, black},   {{-90, 76}, black}, {{10, 66}, white}, {{10, 70}, white},  {{400, 48}, black},
        {{400, 49}, white}, {{400, 55}, face},  {{400, 64}, grey}, {{400, 65}, black}, {{400, 303}, black},
        {{400, 304}, grey},
    };
    for (const auto& [point, color] : cases)
        EXPECT_EQ(ColorAt(point), color) << point.x() << ", " << point.y();
}

TEST_F(Painting, ObjectsAreCutOffAtTheirBandAndHiddenInBackgroundMode)
{
    tsRectangle& tall = Add(header, {300, 10, 50, 100});
    tall.BackStyle = BrushStyle::Solid;
    tall.BackColor = {255, 0, 0};
    EXPECT_EQ(ColorAt({320, 47}), red);
    EXPECT_EQ(ColorAt({320, 70}), white);
    // The box reaches down to row 109 but its band ends on row 47, so a click on row 70 misses it
    // just as the paint does.
    ClickAt({320, 70});
    EXPECT_FALSE(tall.Selected);

    SetBackGroundMode(true);
    EXPECT_EQ(ColorAt({320, 47}), white);
    EXPECT_EQ(ColorAt({400, 55}), white);
}

TEST_F(Painting, AStripNamesTheHeightInTheReportsUnit)
{
    header.cCaption = "Top";
    // 48 rows at 96 to the inch are 0.50. The metric figure below fits 38 pixels to the
    // centimetre: 48 / 38 = 1.26.
    EXPECT_EQ(tsBandControl(header).Caption(), "0.50\t-  Top");
    SetMetric(true);
    EXPECT_EQ(tsBandControl(header).Caption(), "1.26\t-  Top");
}

TEST_F(Painting, AnEmbeddedSectionsPageFollowsItsFrame)
{
    tsSection& embedded = AddEmbeddedSection(body, {}, {0, 0, 100, 50});
    embedded.Frame()->SetSize({192, 96});
    report.SetSectionNo(embedded.SectionNo());
    EXPECT_EQ(embedded.nPaperLength, 1);
    EXPECT_EQ(ColorAt({190, 5}), white);
    EXPECT_EQ(ColorAt({192, 5}), light);
}

TEST_F(Scrolling, TheBarsMoveThePageByQuarterInchesUpToItsEdges)
{
    EXPECT_EQ(across->maximum(), 1);
    Shrink({600, 200});
    EXPECT_EQ(across->maximum(), 10);
    EXPECT_EQ(down->maximum(), 6);

    across->triggerAction(QScrollBar::SliderSingleStepAdd);
    down->triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_EQ(QPoint(section.nPixels2Left, section.nPixels2Top), QPoint(24, 48));

    const tsRectangle& box = Add(body, {100, 80, 60, 30});
    // In canvas pixels the corner of the box is at 100 + 96 - 24 = 172 and 80 - 48 = 32. The click
    // falls 3 pixels short of it on both axes and still selects the box.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, {100 + 96 - 24 - 3, 80 - 48 - 3});
    EXPECT_TRUE(box.Selected);

    across->triggerAction(QScrollBar::SliderToMaximum);
    down->triggerAction(QScrollBar::SliderToMaximum);
    // The ends, 218 and 104, are not multiples of 24, so the last step is shorter than the others.
    EXPECT_EQ(QPoint(section.nPixels2Left, section.nPixels2Top), QPoint(218, 104));
    EXPECT_EQ(canvas->Scroller().VQtrUnitScroll(1), 0);
    EXPECT_TRUE(ScreenIsFresh());

    Shrink({850, 400});
    EXPECT_EQ(QPoint(section.nPixels2Left, section.nPixels2Top), QPoint());
}

TEST_F(Scrolling, FollowsTheWheelTheSectionAndTheHeightOfTheBands)
{
    Shrink({850, 200});
    QWheelEvent wheel({50, 50}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas, &wheel);
    EXPECT_EQ(section.nPixels2Top, 48);

    report.SetSectionNo(AddSection(report).SectionNo());
    // The bar counts from 1. A new section starts unscrolled, and the first one comes back to its
    // own offset: 48 / 24 + 1 = 3.
    EXPECT_EQ(down->value(), 1);
    report.SetSectionNo(1);
    EXPECT_EQ(down->value(), 3);

    body.nCanvasHeight = 0;
    Designer().BandSize();
    // Without the body's 96 rows the farthest offset drops from 104 to 8, and the offset of 48 is
    // cut down to that.
    EXPECT_EQ(section.nPixels2Top, 8);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace tessaly::test
