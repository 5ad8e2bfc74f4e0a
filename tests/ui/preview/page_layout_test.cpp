/*
 * Checks the arithmetic that places a page in the preview, without opening a window. LaidOut sets
 * a zoom and computes a layout for a view, and the tests read the page's box, the paper behind it
 * and the scroll positions from the result. The last test checks where new preview windows open.
 */
#include "ui/preview/page_layout.h"
#include "ui/preview/print_preview_dlg.h"
#include "ui/preview/print_preview_mdi.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using enum ZoomStep;

// US Letter, 8.5 by 11 inches at 96 units to the inch, so a scroll step of 24 is a quarter inch.
constexpr QSize letter(816, 1056);

PageLayout LaidOut(QSize view, ZoomStep zoom)
{
    PageLayout layout;
    layout.SetZoom(zoom);
    layout.CalcFormSize({.view = view, .paper = letter, .barWidth = 16, .scrollStep = {24, 24}});
    return layout;
}

TEST(PageLayout, PlacesThePageForEachStep)
{
    // At WholePage, 8 units stay free on each side: 544 - 16 = 528 high, half size. With bars, 600
    // - 16 - 2 = 582 are left across. Down, 1056 - 483 = 573 are hidden, and 573 / 24 gives 23
    // positions. At half size the step is halved too: 228 / 12 = 19.
    const struct {
        QSize view;
        ZoomStep zoom;
        QRect box;
        double paperWidth;
        int positionsAcross, positionsDown; // 0 for a bar that is hidden
    } cases[] = {
        {{901, 1101}, FullSize, {42, 23, 816, 1056}, 816, 0, 0}, // fits
        {{600, 544}, WholePage, {96, 8, 408, 528}, 408, 0, 0},
        {{424, 900}, WholePage, {8, 186, 408, 528}, 408, 0, 0},
        {{426, 301}, PageWidth, {1, 0, 408, 300}, 408, 0, 19},
        {{1000, 601}, PageWidth, {1, 0, 982, 600}, 816, 0, 19}, // never larger than life
        {{1000, 601}, FullSize, {1, 0, 982, 600}, 816, 0, 19},
        {{600, 500}, FullSize, {1, 0, 582, 483}, 816, 9, 23},
        {{826, 1200}, FullSize, {1, 0, 808, 1183}, 816, 2, 1}, // a sliver is hidden across, and nothing down
    };
    for (const auto& [view, zoom, box, paperWidth, across, down] : cases) {
        SCOPED_TRACE(view.width());
        const PageLayout layout = LaidOut(view, zoom);
        EXPECT_EQ(layout.PageBox(), box);
        // The paper keeps its full scaled size from the corner of the box, even where the box
        // shows only a part of it.
        EXPECT_EQ(layout.Paper(), QRectF(box.topLeft(), QSizeF(letter) * paperWidth / letter.width()));
        EXPECT_EQ(layout.horizontal.shown ? layout.horizontal.lastPosition : 0, across);
        EXPECT_EQ(layout.vertical.shown ? layout.vertical.lastPosition : 0, down);
    }
}

TEST(PageLayout, HasNoZoomWhileThePageFits)
{
    PageLayout layout = LaidOut({900, 1100}, FullSize);
    EXPECT_FALSE(layout.CanZoomIn() || layout.CanZoomOut());

    layout.CalcFormSize({.view = {600, 600}, .paper = letter, .barWidth = 16});
    EXPECT_EQ(layout.Zoom(), WholePage);
    EXPECT_TRUE(layout.CanZoomIn());
}

TEST(PageLayout, ScrollsByQuarterInchesAndSnapsToTheEnds)
{
    PageLayout layout = LaidOut({600, 500}, FullSize);
    // Position 1 is the start, so position 4 is three steps on: 3 * 24 = 72.
    layout.vertical.MoveBarTo(4);
    EXPECT_EQ(layout.vertical.offset, 72);

    // Counted in steps, position 23 would be 22 * 24 = 528, short of the 573 hidden. The last
    // position goes to the very end instead, or the page's edge could not be reached.
    layout.vertical.MoveBarTo(layout.vertical.lastPosition);
    layout.horizontal.MoveBarTo(layout.horizontal.lastPosition);
    EXPECT_EQ(layout.Paper().bottomRight(), QRectF(layout.PageBox()).bottomRight());

    layout.vertical.MoveBarTo(1);
    EXPECT_EQ(layout.vertical.offset, 0);
}

TEST(PageLayout, KeepsThePointUnderThePointerWhenZooming)
{
    PageLayout layout = LaidOut({600, 500}, WholePage);
    const QPoint pointer(400, 330);
    // The pointer's place as a fraction of the paper, which stays comparable when the paper
    // changes size.
    const auto share = [&] {
        const QRectF paper = layout.Paper();
        return QPointF((pointer.x() - paper.x()) / paper.width(), (pointer.y() - paper.y()) / paper.height());
    };

    for (const ZoomStep step : {PageWidth, FullSize, PageWidth}) {
        const QPointF before = share();
        layout.ZoomAbout(pointer, step);
        EXPECT_NEAR(share().y(), before.y(), 0.002);
        // Across, the point can be kept only at full size; at page width the paper just fills the
        // box and cannot be shifted.
        if (step == FullSize) {
            EXPECT_NEAR(share().x(), before.x(), 0.002);
        }
    }
}

TEST(PreviewWindows, FirstOpenInTheMiddle)
{
    // The second argument chooses between a square and a wide window, centred either way: (1280 -
    // 910) / 2 = 185 and (1024 - 910) / 2 = 57.
    EXPECT_EQ(tsPrintPreviewDlg::FirstPlace({0, 0, 1280, 1024}, false), QRect(185, 57, 910, 910));
    EXPECT_EQ(tsPrintPreviewDlg::FirstPlace({0, 0, 1280, 1024}, true), QRect(91, 128, 1097, 768));
    EXPECT_EQ(tsPrintPreviewMDI::FirstPlace({1024, 768}, false), QRect(152, 24, 720, 720));
    EXPECT_EQ(tsPrintPreviewMDI::FirstPlace({1024, 768}, true), QRect(64, 48, 896, 672));
}

} // namespace
} // namespace tessaly::test
