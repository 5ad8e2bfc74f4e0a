/*
 * Draws charts into recorded pages and checks the records rather than pixels. `Picture` replays a
 * page against a drawing state, and gathers its texts, filled shapes, the points touched and a
 * fingerprint. Tests of layout go through `Faults`, which looks for drawing outside the box and
 * for texts that overlap. Tests of geometry compare the boxes in one column's colour with each
 * other or with the axis labels. Tests of settings compare fingerprints: equal where nothing may
 * change, different where something must.
 */
#include "harness/page_records.h"
#include "harness/recording_prompts.h"
#include "modules/chart/chart_cases.h"
#include "platform/graphics/device_context.h"

#include <QDataStream>
#include <QIODevice>
#include <QPolygonF>
#include <QSet>
#include <QTransform>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace tessaly::test {
namespace {

using namespace testing;

struct PlacedText {
    QString text;
    QPolygonF ink;
    Font font;
};

struct PlacedShape {
    QRect box;
    Color fill;
};

/// What a page shows, without regard to its clipping, which an export need not honour.
struct Picture {
    explicit Picture(const RecordedPage& page);

    std::vector<QRect> BoxesFilledWith(Color color) const;
    PlacedText Text(const QString& text) const;

    std::vector<PlacedText> texts;
    // In the order of drawing, on which `BoxesFilledWith` and the tests that index its result
    // rely.
    std::vector<PlacedShape> shapes;
    QPolygonF points;
    QByteArray fingerprint;
};

Picture::Picture(const RecordedPage& page)
{
    QDataStream out(&fingerprint, QIODevice::WriteOnly);
    DrawingState state;
    for (const PageRecord& record : page.records) {
        if (const auto* text = std::get_if<TextOutRecord>(&record)) {
            const double em = state.font.EmSize();
            // Less than a full em high: from 0.72 em above the text's origin to 0.13 em below, so
            // -72 to 13 for an em of 100. Lines set close together thus don't count as
            // overlapping.
            const QRectF ink(0, -0.72 * em, FontMetrics(state.font).Width(text->text), 0.85 * em);
            // Turned about the text's own origin first and moved into place after; the other way
            // round, the rotation would swing it about the page's origin.
            texts.push_back(
                {text->text, state.font.Rotation().map(QPolygonF(ink)).translated(text->origin), state.font});
            points += texts.back().ink;
            // Size and rotation aren't written here, as they reach the fingerprint through the ink
            // in `points`.
            out << text->text << state.font.faceName << state.font.bold << state.font.italic
                << state.font.underline << state.textColor.Packed();
        } else if (const auto* polygon = std::get_if<PolygonRecord>(&record)) {
            // `QPolygon::boundingRect` counts the last pixel in, so corners at 10 and 30 give a
            // width of 21. Taking one off makes it 20, the distance between the corners, and boxes
            // of shapes that share an edge adjoin without overlapping.
            shapes.push_back(
                {QPolygon(polygon->points).boundingRect().adjusted(0, 0, -1, -1), state.brush.color});
            points += QPolygonF(QPolygon(polygon->points));
            out << state.brush.color.Packed() << state.pen.color.Packed() << state.pen.width;
        } else if (const auto* ellipse = std::get_if<EllipseRecord>(&record)) {
            points << QPointF(ellipse->box.left, ellipse->box.top)
                   << QPointF(ellipse->box.right, ellipse->box.bottom);
            out << state.brush.color.Packed();
        } else if (const auto* line = std::get_if<LineToRecord>(&record)) {
            points << state.position << line->point;
            out << state.pen.color.Packed();
        }
        // Only after the record is read: a line starts at the position left by earlier records,
        // which applying its own record would overwrite.
        state.Apply(record);
    }
    out << points;
}

/// Without the legend's key, which is drawn first.
std::vector<QRect> Picture::BoxesFilledWith(Color color) const
{
    std::vector<QRect> boxes;
    for (const PlacedShape& shape : shapes) {
        if (shape.fill == color)
            boxes.push_back(shape.box);
    }
    // Skips one box if there is one, so a colour found only in the key gives an empty result, and
    // `at(0)` on that throws.
    return {boxes.begin() + !boxes.empty(), boxes.end()};
}

// Gives the first text that matches whole. A missing one fails the test but lets it go on with an
// empty text.
PlacedText Picture::Text(const QString& text) const
{
    const auto found = std::ranges::find(texts, text, &PlacedText::text);
    EXPECT_TRUE(found != texts.end()) << text.toStdString();
    return found == texts.end() ? PlacedText{} : *found;
}

QStringList Faults(const tsGraph& graph, QSize size)
{
    // Drawn before the prompts are read, so that those raised by the drawing count as faults.
    const Picture picture(Displayed(graph, size));
    QStringList faults = Prompted().Shown();
    // A drawing without points passes; without the first test it would fail, as `QRectF::contains`
    // is false for a null rectangle. For the same reason a box of 0 by 0 admits no point at all.
    if (!picture.points.isEmpty() && !QRectF({0, 0}, size).contains(picture.points.boundingRect()))
        faults << "something lies outside the box";
    for (auto one = picture.texts.begin(); one != picture.texts.end(); ++one) {
        for (auto other = one + 1; other != picture.texts.end(); ++other) {
            // The bounding boxes serve as a quick first test. They don't settle it for slanted
            // texts, whose boxes can overlap while the texts stay apart.
            if (one->ink.boundingRect().intersects(other->ink.boundingRect()) &&
                one->ink.intersects(other->ink))
                faults << one->text + " runs into " + other->text;
        }
    }
    return faults;
}

constexpr QSize boxes[] = {{700, 420}, {360, 240}, {200, 200}, {600, 90}, {90, 400}, {40, 30}, {0, 0}};

class Drawing : public Test {
protected:
    Drawing() { Start(Quarters(), GraphType::Bar); }

    void Start(const GraphRows& rows, GraphType type)
    {
        Fill(graph, rows);
        MakeStraight(graph, type);
    }

    Color FillOf(int column) const { return graph.Columns()[column]->ColorFill(); }

    tsGraph graph;
    // Bound to an axis of `graph`, so it must be declared after it. Tests use it after further
    // calls of `Start`, which therefore has to leave the same axis in place.
    tsGraphAxisY& axis = *graph.oAxisYLeft;
};

} // namespace

class EveryKind : public TestWithParam<NamedKind> {};

TEST_P(EveryKind, StaysInItsBoxWithItsTextsApart)
{
    for (const auto& [name, rows] : AwkwardRows()) {
        tsGraph graph;
        Fill(graph, rows);
        graph.SetType(GetParam().type);
        graph.SetTitle("A title of some length, for a chart of any size");
        graph.SetDisplayValues(true);
        // Each box sees another combination of arrangement and depth, and each set of rows all four.
        int turn = static_cast<int>(rows.labels.size());
        for (const QSize box : boxes) {
            // Bit 0 of the turn picks the arrangement and bit 1 the depth. A set of three rows
            // starts with turn 4, unrotated and flat; 5 is rotated, 6 solid, 7 both, and 8 begins
            // again. Fewer than four boxes would miss a combination.
            graph.SetSkipperRotate(++turn & 1);
            graph.SetEffect3d(turn & 2);
            EXPECT_THAT(Faults(graph, box), IsEmpty())
                << name << " in " << box.width() << " by " << box.height();
        }
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so "Stock bars" becomes
// "Stock_bars".
INSTANTIATE_TEST_SUITE_P(, EveryKind, ValuesIn(allKinds), [](const auto& kind) {
    return QString(kind.param.name).replace(' ', '_').toStdString();
});

TEST_F(Drawing, SettingsKeepItInItsBoxWithItsTextsApart)
{
    for (const auto& [name, apply] : Variations()) {
        for (const bool solid : {false, true}) {
            tsGraph varied;
            Fill(varied, Quarters());
            MakeStraight(varied, GraphType::Bar);
            varied.SetEffect3d(solid);
            // Comes last, so that a setting can replace the rows and the kind chosen above.
            apply(varied);
            for (const QSize box : boxes)
                EXPECT_THAT(Faults(varied, box), IsEmpty())
                    << name << " in " << box.width() << " by " << box.height();
        }
    }
}

TEST_F(Drawing, BarsEndAtTheirValuesOnARoundScale)
{
    const RecordedPage page = Displayed(graph);
    EXPECT_THAT(TextsOf(page), ElementsAre("North", "South", "West", "0", "50", "100", "150", "200", "Q1",
                                           "Q2", "Q3", "Q4"));

    const Picture picture(page);
    // The centre of a label stands for its line on the scale. With 0 at y = 350 and 200 at y = 50,
    // a unit is 1.5 pixels, and a bar of 120 should be 180 high.
    const double zero = picture.Text("0").ink.boundingRect().center().y();
    const double unit = (zero - picture.Text("200").ink.boundingRect().center().y()) / 200;
    for (int column = 0; column < 3; ++column) {
        const auto bars = picture.BoxesFilledWith(FillOf(column));
        ASSERT_THAT(bars, SizeIs(4));
        for (int row = 0; row < 4; ++row)
            EXPECT_NEAR(bars[row].height(), unit * Quarters().values[row][column], 0.5);
    }
}

// From zero, 30 and then 50 go up to 80, while -20 goes down by itself. The sizes add up to 100,
// so the shares equal the values and both kinds meet the same expectations.
TEST_F(Drawing, StacksPileUpEachSignByItself)
{
    for (const GraphType type : {GraphType::Stacked, GraphType::StackedPercent}) {
        Start({{"A", "B", "C"}, {"Q1"}, {{30, -20, 50}}}, type);
        const Picture picture(Displayed(graph));
        const QRect first = picture.BoxesFilledWith(FillOf(0)).at(0);
        const QRect negative = picture.BoxesFilledWith(FillOf(1)).at(0);
        const QRect last = picture.BoxesFilledWith(FillOf(2)).at(0);
        EXPECT_EQ(last.bottom() + 1, first.top());
        EXPECT_EQ(first.bottom() + 1, negative.top());
        EXPECT_NEAR(last.height(), first.height() * 5 / 3.0, 2);
        EXPECT_NEAR(negative.height(), first.height() * 2 / 3.0, 2);
        EXPECT_EQ(axis.Min(), -20);
        EXPECT_EQ(axis.Max(), 80);
    }
}

// 3000 and 1000 are 75% and 25%. On the fixed scale up to 12000 the pile of 4000 would reach only
// a third of the height, so a top at the 100% label shows that the scale is left aside.
TEST_F(Drawing, SharesRunToAHundredPercentWhateverScaleTheValuesHave)
{
    Start({{"A", "B"}, {"Q1"}, {{3000, 1000}}}, GraphType::StackedPercent);
    axis.SetAutoSize(false);
    axis.SetAutoStep(false);
    axis.SetMin(0);
    axis.SetMax(12000);
    axis.SetStepMajor(4000);
    const Picture picture(Displayed(graph));
    const QRect lower = picture.BoxesFilledWith(FillOf(0)).at(0);
    const QRect upper = picture.BoxesFilledWith(FillOf(1)).at(0);
    EXPECT_NEAR(lower.height(), 3 * upper.height(), 2);
    EXPECT_NEAR(upper.top(), picture.Text("100%").ink.boundingRect().center().y(), 3);
    EXPECT_NEAR(lower.bottom(), picture.Text("0%").ink.boundingRect().center().y(), 3);
}

// A half that runs clockwise from the top fills the right side, so its box is twice as high as
// wide. The next quarter fills the lower left and the last one the upper left.
TEST_F(Drawing, SlicesRunClockwiseFromTheTop)
{
    Start({{"A", "B", "C"}, {"Q1"}, {{50, 25, 25}}}, GraphType::Pie);
    const Picture picture(Displayed(graph));
    const QRect half = picture.BoxesFilledWith(FillOf(0)).at(0);
    const QRect lower = picture.BoxesFilledWith(FillOf(1)).at(0);
    const QRect upper = picture.BoxesFilledWith(FillOf(2)).at(0);
    EXPECT_NEAR(half.height(), 2 * half.width(), 2);
    EXPECT_NEAR(lower.right(), half.left(), 2);
    EXPECT_NEAR(lower.top(), half.center().y(), 2);
    EXPECT_NEAR(upper.top(), half.top(), 2);
    EXPECT_NEAR(upper.bottom(), half.center().y(), 2);
}

TEST_F(Drawing, TheArrangementSwapsLegendAndAxisButNotTheirFonts)
{
    graph.oAxisX->oLabelFont.SetItalic(true);
    graph.Columns()[1]->oTitleFont.SetUnderline(true);
    graph.oLegend->OnTop();
    for (const auto& [name, type] : allKinds) {
        for (const bool rotated : {false, true}) {
            graph.SetType(type);
            graph.SetSkipperRotate(rotated);
            const Picture picture(Displayed(graph));
            // Bars and lines are crossed while unrotated, the other kinds once rotated. The first
            // text drawn is the legend's, which lists the rows when crossed and the columns
            // otherwise.
            const bool crossed = (type == GraphType::Bar || type == GraphType::Line) ? !rotated : rotated;
            EXPECT_EQ(picture.texts.front().text, crossed ? "Q1" : "North") << name;
            EXPECT_TRUE(picture.Text("Q3").font.italic);
            EXPECT_TRUE(picture.Text("South").font.underline);
            EXPECT_FALSE(picture.Text("West").font.underline);
        }
    }
}

// The largest value is 172, so the automatic scale ends at 200. Switching the automatic off must
// keep the numbers read here, or the second drawing would differ from the first.
TEST_F(Drawing, AutomaticSettingsReadAsDrawnSoThatFixingThemChangesNothing)
{
    const Picture automatic(Displayed(graph));
    EXPECT_THAT((std::array{axis.Min(), axis.Max(), axis.StepMajor(), axis.StepMinor()}),
                ElementsAre(0, 200, 50, 25));
    axis.SetAutoSize(false);
    axis.SetAutoStep(false);
    EXPECT_TRUE(Picture(Displayed(graph)).fingerprint == automatic.fingerprint);
}

TEST_F(Drawing, SenselessScalesAreDrawnAsAutomaticAndKept)
{
    const Picture automatic(Displayed(graph));
    axis.SetAutoSize(false);
    axis.SetAutoStep(false);
    // In turn: no span and no step, a reversed scale, a step far wider than the span, a span of
    // 2e308 that overflows a double, and a minimum and step that aren't numbers.
    for (const auto& [min, max, step] : {std::tuple{5.0, 5.0, 0.0},
                                         {9.0, -9.0, -10.0},
                                         {0.0, 1e-300, 1e-9},
                                         {-1e308, 1e308, 1e308},
                                         {std::nan(""), 1.0, std::nan("")}}) {
        axis.SetMin(min);
        axis.SetMax(max);
        axis.SetStepMajor(step);
        axis.SetStepMinor(step);
        EXPECT_TRUE(Picture(Displayed(graph)).fingerprint == automatic.fingerprint) << min << " to " << max;
        // The maximum is a number in each case; a minimum of NaN would not even equal itself.
        EXPECT_EQ(axis.Max(), max);
    }
}

// The order carries the test: walls and grid lines change colour before the grids go and the walls
// turn transparent, and the legend moves before it is hidden. A new change belongs where its
// effect can still be seen.
TEST_F(Drawing, EveryPropertyShows)
{
    using Change = std::function<void(tsGraph&)>;
    constexpr Color pink{255, 200, 200};
    const auto column = [](tsGraph& graph) -> tsGraphColumn& { return *graph.Columns().front(); };
// The code of a change doubles as its name in a failure. It may hold several statements, but a
// comma outside parentheses would split it into two arguments.
#define CHANGE(what) std::pair<const char*, Change>(#what, [&](tsGraph& g) { what; })
    // Each is made on top of those before it.
    const std::pair<const char*, Change> changes[] = {
        CHANGE(g.SetTitle("T")),
        CHANGE(g.oTitleFont->SetName("Courier New")),
        CHANGE(g.oTitleFont->SetBold(false)),
        CHANGE(g.oTitleFont->SetColor(pink)),
        CHANGE(g.SetDisplayValues(true)),
        CHANGE(g.SetEffect3d(true)),
        CHANGE(g.SetAngleZToX(70)),
        CHANGE(g.SetRatioZToX(80)),
        CHANGE(g.SetRatioAutoYToX(false)),
        CHANGE(g.SetRatioYToX(40)),
        CHANGE(g.SetSideXYColorFill(pink)),
        CHANGE(g.SetSideZYColorFill(pink)),
        CHANGE(g.SetSideZXColorFill(pink)),
        CHANGE(g.oAxisYLeft->SetStepMajorColor(pink)),
        CHANGE(g.oAxisYLeft->SetStepMinorColor(pink)),
        CHANGE(g.SetSideXYEffect3d(false)),
        CHANGE(g.SetSideZYEffect3d(false)),
        CHANGE(g.SetSideZXEffect3d(false)),
        CHANGE(g.SetSideXYGrid(false)),
        CHANGE(g.SetSideZYGrid(false)),
        CHANGE(g.SetSideZXGrid(false)),
        CHANGE(g.SetSideXYTransparent(true)),
        CHANGE(g.SetSideZYTransparent(true)),
        CHANGE(g.SetSideZXTransparent(true)),
        CHANGE(g.oAxisX->SetColor(pink)),
        CHANGE(g.oAxisX->SetTitle("X")),
        CHANGE(g.oAxisX->SetHeader("x")),
        CHANGE(g.oAxisX->oTitleFont.SetBold(true)),
        CHANGE(g.oAxisX->oHeaderFont.SetBold(true)),
        CHANGE(g.oAxisX->SetLabelEvery(2)),
        CHANGE(g.oAxisYLeft->SetColor(pink)),
        CHANGE(g.oAxisYLeft->SetTitle("Y")),
        CHANGE(g.oAxisYLeft->SetHeader("y")),
        CHANGE(g.oAxisYLeft->oTitleFont.SetBold(true)),
        CHANGE(g.oAxisYLeft->oHeaderFont.SetBold(true)),
        CHANGE(g.oAxisYLeft->oLabelFont.SetBold(true)),
        CHANGE(g.oAxisYLeft->cPicture = "999.9"),
        CHANGE(g.oAxisYRight->SetTitle("R")),
        CHANGE(g.oAxisYRight->SetColor(pink)),
        CHANGE(g.oLegend->SetColorBack(pink)),
        CHANGE(g.oLegend->SetColorOutLine(pink)),
        CHANGE(g.oLegend->OnLeft()),
        CHANGE(g.oLegend->OnTop()),
        CHANGE(g.oLegend->OnRight()),
        CHANGE(g.oLegend->OnBottom()),
        CHANGE(g.oLegend->SetVisible(false)),
        CHANGE(column(g).SetColor(pink)),
        CHANGE(column(g).SetColorFill(Colors::Grey)),
        CHANGE(column(g).SetDepth(4)),
        CHANGE(column(g).SetColorFill2(pink)),
        CHANGE(column(g).SetColorFill3(pink)),
        CHANGE(column(g).SetColorFill4(pink)),
        CHANGE(column(g).SetColorFillShadow(pink); column(g).SetAutoShadow(false)),
        CHANGE(column(g).SetWidthX(50)),
        CHANGE(column(g).SetOffsetX(50)),
        CHANGE(column(g).SetWidthZ(50)),
        CHANGE(column(g).SetOffsetZ(20)),
        CHANGE(g.SetEffectFilled(false)),
        CHANGE(g.TypeLine()),
        CHANGE(column(g).SetPenWidth(5)),
        CHANGE(g.TypePie()),
        CHANGE(g.SetColorBack(pink)),
    };
#undef CHANGE

    QByteArray before = Picture(Displayed(graph)).fingerprint;
    for (const auto& [name, change] : changes) {
        change(graph);
        const QByteArray after = Picture(Displayed(graph)).fingerprint;
        // `exchange` hands back the look before this change and keeps the new one, so each step is
        // measured against the one before it, not against the first drawing.
        EXPECT_TRUE(after != std::exchange(before, after)) << name;
    }
}

// 0 to 13 make 14 settings, and a set drops duplicates, so two symbols drawn alike would leave
// only 13.
TEST_F(Drawing, AllSymbolsDiffer)
{
    Start(Quarters(), GraphType::Line);
    QSet<QByteArray> looks;
    for (int symbol = 0; symbol <= 13; ++symbol) {
        graph.Columns().front()->SetSymbol(GraphSymbol{symbol});
        looks << Picture(Displayed(graph)).fingerprint;
    }
    EXPECT_EQ(looks.size(), 14);
}

TEST_F(Drawing, WhatHasNoRoomIsCounted)
{
    Start(AwkwardRows().back().rows, GraphType::Pie);
    for (const bool rotated : {false, true}) {
        graph.SetSkipperRotate(rotated);
        const QStringList texts = TextsOf(Displayed(graph));
        const QStringList notes = texts.filter("+");
        ASSERT_THAT(notes, SizeIs(1));
        const auto columnsNamed = 2;
        // The texts are the rows named, two columns and the note. With 30 rows named and a note of
        // "+970" there are 33 texts, and 970 + 33 - 1 - 2 = 1000.
        EXPECT_EQ(notes.front().section('+', 1).toInt() + texts.size() - 1 - columnsNamed, 1000);
    }
}

// Each long text has 599,999 characters. One drawn text must start like it and all must stay below
// 1000, so it is shortened, neither dropped nor drawn whole. No time is measured: a slow fit shows
// only as a long run.
TEST_F(Drawing, TextsOfAHundredThousandWordsAreFittedAsQuicklyAsShortOnes)
{
    // Fitting such a text by measuring it once for each of its blanks took minutes.
    const QString words = QString("label ").repeated(100'000).trimmed();
    for (const GraphType type : {GraphType::Bar, GraphType::BarHorizontal, GraphType::Pie}) {
        Start({{words, "South"}, {words, "Q2", words}, {{1, 2}, {3, 4}, {5, 6}}}, type);
        graph.SetTitle(words);
        graph.oAxisX->SetTitle(words);
        graph.oAxisYLeft->SetTitle(words);
        const QStringList texts = TextsOf(Displayed(graph));
        EXPECT_THAT(texts,
                    Contains(Truly([](const QString& text) { return text.startsWith("label label"); })))
            << static_cast<int>(type);
        EXPECT_THAT(texts, Each(Truly([](const QString& text) { return text.size() < 1000; })));
    }
}

TEST_F(Drawing, TheContextGetsItsStateBack)
{
    RecordedPage page;
    DeviceContext context(page);
    context.SelectPen({PenStyle::Dot, 3, Colors::Grey});
    context.SelectBrush({BrushStyle::Cross, Colors::Grey});
    context.SelectFont({.faceName = "Courier New", .height = 30});
    context.SetTextColor(Colors::Grey);
    context.IntersectClip({5, 5, 500, 500});
    // Has to be a copy, unlike `after`: a reference would compare the state with itself.
    const DrawingState before = context.State();

    graph.Display(context, {0, 0, 360, 240});
    const DrawingState& after = context.State();
    EXPECT_TRUE(std::tie(after.pen, after.brush, after.font, after.textColor, after.clip) ==
                std::tie(before.pen, before.brush, before.font, before.textColor, before.clip));
}

} // namespace tessaly::test
