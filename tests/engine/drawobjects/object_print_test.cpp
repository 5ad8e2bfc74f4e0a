/*
 * Prints draw objects on a recorded page and compares what arrived there with the expected shapes,
 * pens, brushes and texts. Print draws through the sheet's device and cache, and the helpers then
 * pick the records of one kind out of the page. Records pile up over several prints until NewPage,
 * so a test calls it before it expects a fresh list. Coordinates in the expectations are worked
 * out from the box, mostly 100 by 50 at (10, 20).
 */
#include "engine/drawobjects/ellipse.h"
#include "engine/drawobjects/factory.h"
#include "engine/drawobjects/line.h"
#include "engine/drawobjects/object_fixtures.h"
#include "engine/drawobjects/text.h"
#include "harness/page_records.h"
#include "harness/recording_prompts.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Shape>
std::vector<Edges> BoxesOf(const RecordedPage& page)
{
    std::vector<Edges> boxes;
    for (const Shape& shape : RecordsOf<Shape>(page))
        boxes.push_back(shape.box);
    return boxes;
}

/// Each line that was drawn, from its first point to the one it stops short of.
std::vector<Edges> LinesOf(const RecordedPage& page)
{
    std::vector<Edges> lines;
    DrawingState state;
    for (const PageRecord& record : page.records) {
        if (const auto* line = std::get_if<LineToRecord>(&record))
            lines.push_back({state.position.x(), state.position.y(), line->point.x(), line->point.y()});
        // A line record holds its end point alone; the start is the position the earlier records
        // left. The state therefore moves on after the line has been read, or both ends would be
        // the same point.
        state.Apply(record);
    }
    return lines;
}

// Print returns the last row an object covers, here 20 + 50 - 1 = 69, and measuring must give the
// same answer as real output. A reprint of these objects returns 0.
TEST(PrintProtocol, MeasuringAndReprintingDrawNothing)
{
    using enum DrawObjectType;
    Sheet sheet;
    for (const DrawObjectType type : {Ellipse, Field, Line, Picture, Rectangle, Text, FixedField}) {
        const auto object = CreateTsDrawObject(type, {10, 20}, {100, 50});
        // The border gives the ordinary output something to record even for kinds that have no
        // text or image to show.
        object->SetThickness(1);
        object->PrintInit();
        EXPECT_EQ(object->Print(sheet.Measuring()), 69);
        EXPECT_EQ(object->Print(sheet.Reprint()), 0);
        EXPECT_THAT(sheet.page.records, IsEmpty());

        EXPECT_EQ(object->Print(sheet.Output()), 69);
        EXPECT_FALSE(sheet.page.records.empty());
        sheet.NewPage();
    }
}

TEST(PrintProtocol, OnlyATrueConditionLetsAnObjectPrint)
{
    OneValueScope section;
    tsRectangle object;
    object.PrintWhenExp = "Row.Value";
    ASSERT_TRUE(object.InitExpressions(section));
    for (const Value& value : {Value(true), Value(false), Value(), Value(1), Value("T")}) {
        section.value = value;
        // A number or a text does not count as true, and neither does an empty value.
        EXPECT_EQ(object.Ok2Print(), value == Value(true));
    }

    // The section's value is still "T" here, so a block left over from the old expression would
    // keep the object from printing.
    object.PrintWhenExp.clear();
    EXPECT_TRUE(object.InitExpressions(section));
    EXPECT_TRUE(object.Ok2Print());

    // An error while the condition runs counts as false and is not shown to the user, unlike an
    // expression that does not compile.
    object.PrintWhenBlk = FailingBlock();
    EXPECT_FALSE(object.Ok2Print());
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(PrintProtocol, ABadConditionIsReportedAndIgnored)
{
    OneValueScope section;
    tsLine line;
    line.PrintWhenExp = "?bad";
    EXPECT_FALSE(line.InitExpressions(section));
    EXPECT_TRUE(line.Ok2Print());

    ASSERT_EQ(Prompted().errors.size(), 1);
    EXPECT_TRUE(Prompted().errors[0].contains("of a line"));
    EXPECT_TRUE(Prompted().errors[0].contains("ignored: ?bad"));
}

// A size of -31 from 50 covers 20 to 50, so the box becomes 31 wide at 20; likewise -21 from 40
// gives 21 high at 20. The second run must find nothing left to turn round. A height of 0 stays 0.
TEST(PrintProtocol, BoxesAreNormalisedOnceAndLinesKeepTheirDirection)
{
    tsRectangle reversed({50, 40}, {-31, -21});
    tsRectangle flat({5, 5}, {100, 0});
    tsLine line({50, 40}, {-31, -21});
    for (int run = 0; run < 2; ++run) {
        reversed.PrintInit();
        flat.PrintInit();
        line.PrintInit();
    }
    EXPECT_EQ(reversed.oBoundingBox, BoundingBox(20, 20, 31, 21));
    EXPECT_EQ(flat.oBoundingBox, BoundingBox(5, 5, 100, 0));

    Sheet sheet;
    // The line still starts at its first point: 50 + 100 = 150 down to 20 + 100 = 120. The
    // returned row is the lower end, 40, although the line starts there.
    EXPECT_EQ(line.Print(sheet.Output().MovedRight(100)), 40);
    EXPECT_THAT(LinesOf(sheet.page), ElementsAre(Edges{150, 40, 120, 20}));
}

// The sides run left, bottom, right, top, each starting where the one before ended, with the far
// corner at 10 + 100 and 20 + 50. The second print needs no new pen, hence one pen record for
// eight lines.
TEST(ShapePrinting, BordersRunRoundTheBoxAndSkipMissingSides)
{
    const Edges left{10, 20, 10, 70}, bottom{10, 70, 110, 70}, right{110, 70, 110, 20}, top{110, 20, 10, 20};
    Sheet sheet;
    tsRectangle box({10, 20}, {100, 50});
    box.Print(sheet.Output());
    box.Print(sheet.Output());
    EXPECT_THAT(LinesOf(sheet.page), ElementsAre(left, bottom, right, top, left, bottom, right, top));
    EXPECT_EQ(RecordsOf<Pen>(sheet.page).size(), 1);

    sheet.NewPage();
    box.LeftThickness = box.RightThickness = 0;
    box.TopStyle = PenStyle::Dash;
    box.Print(sheet.Output());
    EXPECT_THAT(LinesOf(sheet.page), ElementsAre(bottom, top));
    EXPECT_THAT(RecordsOf<Pen>(sheet.page), ElementsAre(Pen{PenStyle::Solid, 1}, Pen{PenStyle::Dash, 0}));
}

TEST(ShapePrinting, ShadowGrowsWithThickBordersAndHatchesLieOnWhite)
{
    // The right and bottom edges lie one past the border lines at 110 and 70. A thin border has
    // its shadow moved by 2 on both sides; at thickness 4 it starts 1 further in but ends 3
    // further out, 111 + 3 = 114.
    const Edges ground{10, 20, 111, 71};
    for (const auto& [thickness, shadow] :
         {std::pair{1, Edges{12, 22, 113, 73}}, {4, Edges{11, 21, 114, 74}}}) {
        Sheet sheet;
        tsRectangle box({10, 20}, {100, 50});
        box.SetThickness(thickness);
        box._SetShadow({.style = BrushStyle::Solid});
        box._SetBackground({Colors::Grey, BrushStyle::Cross});
        box.Print(sheet.Output());

        // The ground is filled twice, first white and then with the hatch, because the shadow
        // would otherwise show between the hatch lines.
        EXPECT_THAT(BoxesOf<RectangleRecord>(sheet.page), ElementsAre(shadow, ground, ground));
        EXPECT_THAT(RecordsOf<Brush>(sheet.page),
                    ElementsAre(box.ShadowBrush(), WhiteBrush, box.BackBrush()));
    }
}

TEST(ShapePrinting, RoundedBoxesAndEllipsesUseTheLeftPen)
{
    Sheet sheet;
    tsRectangle rounded({10, 20}, {100, 50});
    rounded._SetBorder({.left = {0}, .rounded = true});
    rounded.Print(sheet.Output());
    EXPECT_THAT(sheet.page.records, IsEmpty());

    // Leaving out the rounding keeps it as it was set above, so this still draws a rounded box.
    rounded._SetBorder({.left = {3}});
    rounded.Print(sheet.Output());
    EXPECT_THAT(BoxesOf<RoundRectRecord>(sheet.page), ElementsAre(Edges{10, 20, 111, 71}));
    EXPECT_THAT(RecordsOf<Brush>(sheet.page), ElementsAre(HollowBrush));

    sheet.NewPage();
    tsEllipse ellipse({10, 20}, {100, 50});
    ellipse.LeftThickness = 0;
    ellipse._SetShadow({.style = BrushStyle::Solid});
    ellipse.Print(sheet.Output());
    // An ellipse ends at 10 + 100 = 110, one less than the rounded box, and its shadow is moved by
    // 2.
    EXPECT_THAT(BoxesOf<EllipseRecord>(sheet.page),
                ElementsAre(Edges{12, 22, 112, 72}, Edges{10, 20, 110, 70}));
    EXPECT_THAT(RecordsOf<Pen>(sheet.page), ElementsAre(NullPen, BlackPen));
    EXPECT_EQ(RecordsOf<Background>(sheet.page).back(), Background());
}

TEST(TextPrinting, TextStandsInsideTheBordersBetweenMarkers)
{
    Sheet sheet;
    tsText text({10, 20}, {100, 50});
    text.SetThickness(3);
    text.TextValue = "one\r\ntwo\r\nthree\r\nfour";
    EXPECT_EQ(text.Print(sheet.Output().MovedRight(7)), 69);

    EXPECT_EQ(TextsOf(sheet.page), (QStringList{"one", "two"}));
    const FontMetrics metrics(text.ToFont());
    // The text starts 5 inside the box, 3 of it for the border: 10 + 7 + 5 = 22 across and 20 + 5
    // = 25 down, plus the ascent to reach the baseline. The markers carry the moved box itself,
    // without that inset.
    EXPECT_EQ(RecordsOf<TextOutRecord>(sheet.page)[0].origin, QPointF(22, 25 + metrics.Ascent()));
    EXPECT_THAT(RecordsOf<TextRunMarker>(sheet.page),
                ElementsAre(TextRunMarker{TextRunMarker::Kind::Start, 0, 17, 20, 100, 50},
                            TextRunMarker{TextRunMarker::Kind::End, 0, 17, 20, 100, 50}));

    sheet.NewPage();
    // Text of nothing but white space leaves the four borders and no markers.
    text.TextValue = " \t\r\n";
    text.Print(sheet.Output());
    EXPECT_THAT(RecordsOf<TextRunMarker>(sheet.page), IsEmpty());
    EXPECT_EQ(LinesOf(sheet.page).size(), 4);
}

TEST(TextPrinting, TextTakesItsFontColourAndRotation)
{
    Sheet sheet;
    tsText text({0, 0}, {100, 100});
    text.TextValue = "Up";
    text.SetFont({"Courier New", 20, true, false, true, false, {1, 2, 3}});
    text.SetFontRotation(90);
    text.Print(sheet.Output());

    EXPECT_THAT(RecordsOf<Font>(sheet.page),
                ElementsAre(Font{"Courier New", 20, true, false, true, false, 900}));
    EXPECT_EQ(RecordsOf<TextColorRecord>(sheet.page).back().color, (Color{1, 2, 3}));
}

} // namespace
} // namespace tessaly::test
