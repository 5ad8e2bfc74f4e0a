/*
 * Draws small figures through a DeviceContext and compares the outcome with pictures made of
 * letters. A drawing is a function of the context, so the same one can go straight onto an image
 * through a QPainter, or be recorded on a page that is then rendered. Further cases look at the
 * records themselves, and at a page played onto a painter that has a clip of its own.
 */
#include "platform/graphics/device_context.h"

#include "harness/page_records.h"
#include "platform/graphics/play_page.h"

#include <QPainter>
#include <gmock/gmock.h>

#include <climits>
#include <functional>

namespace tessaly {
namespace {

using Drawing = std::function<void(DeviceContext&)>;

constexpr Color Red{255, 0, 0};
constexpr Pen ThinPen{PenStyle::Solid, 1};
constexpr Brush RedBrush{BrushStyle::Solid, Red};

/// "#" for black, "o" for red, "." for white and "?" for anything smoothed.
QStringList Picture(const QImage& image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString& row = rows.emplace_back();
        for (int x = 0; x < image.width(); ++x) {
            const Color color = Color::FromQColor(image.pixelColor(x, y));
            row += color == Colors::Black ? '#' : color == Red ? 'o' : color == Colors::White ? '.' : '?';
        }
    }
    return rows;
}

QImage OnCanvas(QSize size, const Drawing& draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DeviceContext context(painter);
    draw(context);
    return image;
}

/// What lies in the middle of each unit on a fine printer.
QImage OnPaper(QSize size, const Drawing& draw)
{
    // A unit is 1/96 inch, and the paper is given in inches.
    RecordedPage page{{QSizeF(size) / 96}};
    DeviceContext context(page);
    draw(context);
    // Each unit becomes 9 by 9 dots, and the default fast scaling picks one of them instead of
    // blending.
    return RenderPage(page, 9 * 96).scaled(size);
}

Drawing Box(Pen pen, Brush brush, Edges box)
{
    return [=](DeviceContext& context) {
        context.SelectPen(pen);
        context.SelectBrush(brush);
        context.Rectangle(box.left, box.top, box.right, box.bottom);
    };
}

Drawing Line(Pen pen, QPoint from, QPoint to)
{
    return [=](DeviceContext& context) {
        context.SelectPen(pen);
        context.MoveTo(from.x(), from.y());
        context.LineTo(to.x(), to.y());
    };
}

TEST(DeviceContext, KeepsThePixelRulesOnCanvasAndPaper)
{
    // The two clips meet in {1, 1, 3, 2}, which the origin moves to columns 2 and 3 of row 1. With
    // the clip gone the origin still holds, so the line from -1 to 4 inks columns 0 to 4.
    const Drawing clipped = [](DeviceContext& context) {
        context.SetOrigin({1, 0});
        context.IntersectClip({0, 0, 3, 9});
        context.IntersectClip({1, 1, 9, 2});
        Box(NullPen, RedBrush, {-9, -9, 9, 9})(context);
        context.ClearClip();
        Line(ThinPen, {-1, 2}, {4, 2})(context);
    };
    // A box leaves out its right and bottom edge: {1, 0, 5, 3} covers columns 1 to 4 and rows 0 to
    // 2, and a null pen takes away one more of each. Swapped edges mean the same box. A line
    // leaves out its end, so 1 to 4 inks 1, 2, 3 while 4 to 1 inks 4, 3, 2. Wider pens reach past
    // both ends: width 2 from 2 to 4 inks 1 to 4.
    const std::pair<Drawing, QStringList> cases[] = {
        {Box(ThinPen, RedBrush, {1, 0, 5, 3}), {".####.", ".#oo#.", ".####.", "......"}},
        {Box(BlackPen, HollowBrush, {5, 3, 1, 0}), {".####.", ".#..#.", ".####.", "......"}},
        {Box(NullPen, RedBrush, {1, 0, 5, 3}), {".ooo..", ".ooo..", "......"}},
        {Box(ThinPen, RedBrush, {1, 0, 1, 3}), {"...", "..."}},
        {Line(ThinPen, {1, 1}, {4, 1}), {"......", ".###..", "......"}},
        {Line(ThinPen, {4, 1}, {1, 1}), {"......", "..###.", "......"}},
        {Line(ThinPen, {1, 1}, {1, 3}), {"...", ".#.", ".#.", "...", "..."}},
        {Line(ThinPen, {1, 3}, {1, 1}), {"...", "...", ".#.", ".#.", "..."}},
        {Line(ThinPen, {1, 1}, {2, 1}), {"....", ".#..", "...."}},
        {Line(ThinPen, {1, 1}, {1, 1}), {"...", "..."}},
        {Line({PenStyle::Solid, 2}, {2, 2}, {4, 2}), {"......", ".####.", ".####.", "......"}},
        {Line({PenStyle::Solid, 3}, {2, 2}, {3, 2}), {"......", ".####.", ".####.", ".####.", "......"}},
        {Line({PenStyle::Dot, 1}, {0, 0}, {10, 0}), {"###...###.."}},
        {clipped, {"......", "..oo..", "#####."}},
    };
    for (const auto& [draw, expected] : cases) {
        // The expected rows also give the size of the surface, so all rows of a case need the same
        // length.
        const QSize size(static_cast<int>(expected.front().size()), static_cast<int>(expected.size()));
        EXPECT_EQ(Picture(OnCanvas(size, draw)), expected);
        EXPECT_EQ(Picture(OnPaper(size, draw)), expected);
    }
}

TEST(DeviceContext, DrawsSlantsWithoutSmoothingOnTheCanvas)
{
    EXPECT_EQ(Picture(OnCanvas({5, 5}, Line(ThinPen, {1, 1}, {4, 4}))),
              QStringList({".....", ".#...", "..#..", "...#.", "....."}));

    // The bounds leave out column 10 and row 8, so the outline touches columns 1 and 9 in the
    // middle row, and rows 1 and 7 in the middle column.
    const QStringList ellipse =
        Picture(OnCanvas({11, 9}, [](auto& context) { context.Ellipse(1, 1, 10, 8); }));
    EXPECT_EQ(ellipse[4], ".#.......#.");
    EXPECT_EQ(ellipse[0] + ellipse[8], QString(22, u'.'));
    EXPECT_EQ(QString(ellipse[1][5]) + ellipse[7][5], "##");
}

TEST(DeviceContext, HatchesRepeatEveryEightUnits)
{
    using enum BrushStyle;
    // The lines hang on the coordinates of the surface and not on the corner of the box at (1, 2):
    // vertical ones lie at x = 4 and 12, horizontal ones at y = 3 and 11.
    const std::pair<BrushStyle, bool (*)(int, int)> cases[] = {
        {Horizontal, [](int, int y) { return y % 8 == 3; }},
        {Vertical, [](int x, int) { return x % 8 == 4; }},
        {Cross, [](int x, int y) { return x % 8 == 4 || y % 8 == 3; }},
        {ForwardDiagonal, [](int x, int y) { return (x - y) % 8 == 0; }},
        {BackwardDiagonal, [](int x, int y) { return (x + y) % 8 == 0; }},
        {static_cast<BrushStyle>(6), [](int, int) { return false; }},
    };
    for (const auto& [style, isInked] : cases) {
        QStringList expected(18, QString(18, u'.'));
        for (int y = 2; y < 17; ++y) {
            for (int x = 1; x < 16; ++x)
                expected[y][x] = isInked(x, y) ? u'o' : u'.';
        }
        EXPECT_EQ(Picture(OnCanvas({18, 18}, Box(NullPen, {style, Red}, {1, 2, 17, 18}))), expected);
    }
}

TEST(DeviceContext, AnOpaqueBackgroundFillsTheGaps)
{
    const QImage image = OnCanvas({8, 2}, [](DeviceContext& context) {
        context.SetBackground({BackgroundMode::Opaque, Red});
        // With no pen this box fills row 0 only, so the red in row 1 can come only from the gaps
        // of the dotted line.
        Box(NullPen, {BrushStyle::Vertical, Colors::Black}, {0, 0, 9, 2})(context);
        Line({PenStyle::Dot}, {0, 1}, {8, 1})(context);
    });
    EXPECT_EQ(Picture(image), QStringList({"oooo#ooo", "###ooo##"}));
}

TEST(DeviceContext, APageCannotLiftTheClipOfItsWindow)
{
    RecordedPage page{{QSizeF(4, 1) / 96}};
    DeviceContext context(page);
    context.IntersectClip({0, 0, 1, 1});
    Box(NullPen, RedBrush, {0, 0, 9, 9})(context);
    // This goes back to the painter's two columns: a clip that stuck would give one red column,
    // and one lifted altogether four.
    context.ClearClip();
    Box(NullPen, RedBrush, {0, 0, 9, 9})(context);

    QImage image(4, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(0, 0, 2, 1);
    PlayPage(page, painter, image.rect());
    EXPECT_EQ(Picture(image), QStringList{"oo.."});
}

TEST(DeviceContext, TextStaysBelowWhatIsDrawnAfterIt)
{
    const QImage image = OnPaper({30, 20}, [](DeviceContext& context) {
        context.TextOut({2, 15}, u"WWW");
        Box(NullPen, RedBrush, {0, 0, 31, 21})(context);
    });
    EXPECT_EQ(Picture(image), QStringList(20, QString(30, u'o')));
}

TEST(DeviceContext, TextIsDrawnAsWideAsItIsMeasured)
{
    // The second text has a combining accent, and so takes the shaper.
    for (const QString text : {"AVATAR To fit", "AVATAR To\u0301 fit"}) {
        double width = 0;
        const QImage image = OnCanvas({400, 60}, [&](DeviceContext& context) {
            context.SelectFont({.faceName = "Arial", .height = 40});
            width = context.Metrics().Width(text + '|');
            // The text has two spaces, and each gets 10 units more, hence the 20 in the expected
            // start. The bar marks the right edge in the row that is looked at.
            context.TextOut({390, 5}, QString(text + '|'), {TextAnchor::Right, TextAnchor::Top}, 10);
        });
        const QString baseline = Picture(image)[39];
        EXPECT_NEAR(static_cast<double>(baseline.indexOf(u'#')), 390 - width - 20, 3) << text;
        EXPECT_NEAR(static_cast<double>(baseline.lastIndexOf(u'#')), 385, 2) << text;
    }
}

TEST(DeviceContext, SavedStateRecordsOnlyWhatChanged)
{
    RecordedPage page;
    DeviceContext context(page);
    {
        const SavedState saved(context);
        context.SetOrigin({10, 20});
        context.SelectPen(NullPen);
        context.IntersectClip({0, 0, 5, 5});
    }
    context.Mark({TextRunMarker::Kind::Start, 2, 1, 2, 3, 4});

    EXPECT_EQ(page.records.size(), 5U);
    // The origin is added before recording, so {0, 0, 5, 5} becomes {10, 20, 15, 25}. The marker
    // comes after the scope and keeps its left at 1.
    EXPECT_EQ(test::RecordsOf<ClipRecord>(page).front().clip, (Edges{10, 20, 15, 25}));
    EXPECT_EQ(test::RecordsOf<TextRunMarker>(page).front().left, 1);
    EXPECT_EQ(context.State().pen, BlackPen);
    EXPECT_FALSE(context.State().clip);
}

TEST(DeviceContext, SurvivesAbsurdSizes)
{
    const Drawing absurd = [](DeviceContext& context) {
        // An origin of 5 takes INT_MAX past the range of an int, and INT_MIN has no positive
        // counterpart in one. Both surfaces need only end with an image.
        context.SetOrigin({5, 5});
        context.SelectPen({PenStyle::Dot, INT_MAX});
        context.SelectBrush({BrushStyle::DiagonalCross, Red});
        context.RoundRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX);
        Line({PenStyle::Dot, 2}, {INT_MIN, 0}, {INT_MAX, 3})(context);
        context.DrawImage(QImage(2, 2, QImage::Format_RGB32), INT_MAX, 0, INT_MAX, INT_MIN);
        for (const int height : {INT_MIN, INT_MAX}) {
            context.SelectFont({.height = height, .escapement = INT_MIN});
            context.TextOut({0, 0}, u"big");
        }
    };
    EXPECT_FALSE(OnCanvas({20, 20}, absurd).isNull());
    EXPECT_FALSE(OnPaper({20, 20}, absurd).isNull());
}

} // namespace
} // namespace tessaly
