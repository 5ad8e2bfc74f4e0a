/*
 * Exercises the arranging of drawn objects twice: by calling Arrange and RehomeStray directly on
 * hand-built objects, and by playing a user who selects objects on the canvas and ticks boxes in
 * the Align dialog. In both, the last object of the list or selection is the reference that gives
 * edges and sizes to the others, so the order of the objects matters. The direct tests need no
 * window. The dialog tests build a report first, then select, then edit, and compare the resulting
 * rectangles or the saved report.
 */
#include "designer/objectediting/arranging.h"
#include "designer/objectediting/placement.h"
#include "editing_fixture.h"
#include "engine/drawobjects/fixed_field.h"
#include "engine/drawobjects/line.h"

#include <array>
#include <vector>

namespace tessaly::test {
namespace {

using enum AlignOption;

class Arranging : public testing::Test {
protected:
    ReportDocument report;
    tsSection& section = AddSection(report);
    tsBand& band = FixedBand(section, BandType::PageHeader, 101);
    const int width = section.HPrintAreaExtent();
};

TEST_F(Arranging, BoxesAndBackwardLinesLandInTheSamePlace)
{
    // The reference is listed last and covers x 200 to 246 and y 50 to 79. Right therefore puts an
    // object 21 wide at 246 - 21 + 1 = 226, and Bottom puts one 11 high at 79 - 11 + 1 = 69.
    // BandCenterHorizontal moves the group as a whole: it spans 40 to 246, which is 207 pixels,
    // and the box keeps its place at the group's left end. With SameSize the new size must count
    // before the edge is aligned: 246 - 47 + 1 = 200.
    const std::pair<AlignOptions, QRect> cases[] = {
        {Left, {200, 10, 21, 11}},
        {Right, {226, 10, 21, 11}},
        {Top, {40, 50, 21, 11}},
        {Bottom, {40, 69, 21, 11}},
        {HorizontalCenter | VerticalCenter, {213, 59, 21, 11}},
        {BandLeft | BandCenterVertical, {0, 44, 21, 11}},
        {BandCenterHorizontal, {(width - 207) / 2, 10, 21, 11}},
        {SameSize | Right | Bottom, {200, 50, 47, 30}},
        {SameVertical | Top, {40, 50, 21, 30}},
        {SameHorizontal | Left, {200, 10, 47, 11}},
    };
    for (const auto& [options, place] : cases) {
        tsRectangle box({40, 10}, {21, 11});
        // A line with negative extents starts at its lower right pixel, so from (60, 20) it covers
        // x 40 to 60 and y 10 to 20, the same pixels as the box.
        tsLine line({60, 20}, {-21, -11});
        tsRectangle reference({200, 50}, {47, 30});
        Arrange(section, std::array<tsRectangle*, 3>{&box, &line, &reference}, options);

        EXPECT_EQ(box.oBoundingBox.WinRect(), place) << options.toInt();
        EXPECT_EQ(line.oBoundingBox.WinRect(), place) << options.toInt();
        // Moving or resizing must not turn the line round: both extents stay negative even where
        // SameSize takes them from a reference with positive ones.
        EXPECT_TRUE(line.Size().width() < 0 && line.Size().height() < 0) << options.toInt();
    }
}

TEST_F(Arranging, BandEdgesAreWhereExistingLayoutsHaveThem)
{
    tsRectangle box({40, 10}, {50, 20});
    tsLine forward({40, 10}, {50, 20});
    tsLine backward({90, 30}, {-50, -20});
    const std::array<tsRectangle*, 3> objects{&box, &forward, &backward};

    Arrange(section, objects, BandRight | BandTop);
    EXPECT_EQ(box.Origin(), QPoint(width - 49, 0));
    EXPECT_EQ(forward.Origin(), box.Origin());
    // The start of the backward line goes to the box's left plus its width and top plus its
    // height: width - 49 + 50 = width + 1, and 0 + 20 = 20. That is one pixel beyond the last one
    // the box covers.
    EXPECT_EQ(backward.Origin(), QPoint(width + 1, 20));

    Arrange(section, objects, BandBottom);
    EXPECT_EQ(box.WinBottom(), 101);
    EXPECT_EQ(backward.Origin().y(), 101);

    tsRectangle narrow({0, 0}, {4, 4});
    // Centring 50 pixels on an object that is 4 wide at x 0 would give (4 - 50) / 2 = -23, so the
    // result is held at 0.
    Arrange(section, std::array{&box, &narrow}, HorizontalCenter);
    EXPECT_EQ(box.WinLeft(), 0) << "centring stops at the margin";
}

TEST_F(Arranging, EvenSpacingPacksEachBandFromTheLeft)
{
    tsRectangle& wide = AddObject<tsRectangle>(band, {300, 0, width - 150, 10});
    tsRectangle& line = AddObject<tsLine>(band, {149, 30, -100, -25});
    tsRectangle& first = AddObject<tsRectangle>(band, {5, 7, 100, 20});
    tsRectangle& alone = AddObject<tsRectangle>(Band(section, BandType::Body), {70, 3, 10, 10});
    first.RightThickness = 3;
    first.ShadowBackStyle = BrushStyle::Solid;

    // The objects went into the band in the reverse order, so the places cannot come from the
    // band's list. The first one moves to x 0. Its right border and shadow take up room as well,
    // so the line starts at 105 instead of 101. The wide one would reach past the right edge, 206
    // + width - 150 being more than width, and so begins a new row below the line: 7 + 25 + 1 =
    // 33. The object in the body has no neighbour there and keeps its place.
    Arrange(section, std::array{&first, &alone, &line, &wide}, EvenHorizontal);
    EXPECT_EQ(first.Origin(), QPoint(0, 7));
    EXPECT_EQ(line.oBoundingBox.WinRect(), QRect(105, 7, 100, 25));
    EXPECT_EQ(wide.Origin(), QPoint(0, 33));
    EXPECT_EQ(alone.WinLeft(), 70);
}

TEST_F(Arranging, NothingIsLeftWhereItCannotBeSeen)
{
    tsRectangle& rule = AddObject<tsLine>(band, {10, 10, 200, 1});
    Arrange(section, std::array{&rule}, BandBottom);
    // Aligned to the bottom, a rule one pixel high can end up outside what its band shows, and
    // RehomeStray has to bring it back to nCanvasBottom without taking it from the band.
    RehomeStray(rule, section);
    EXPECT_EQ(rule.WinTop(), band.nCanvasBottom);

    // The top at 90 is inside the band of 101 pixels although the object reaches down to 189; the
    // top decides, so it stays put.
    tsRectangle& tall = AddObject<tsRectangle>(band, {10, 90, 20, 100});
    RehomeStray(tall, section);
    EXPECT_EQ(tall.WinTop(), 90) << "it may hang below its band";
    EXPECT_EQ(band.aObjList.size(), 2U);
}

class Aligning : public EditingTest {
protected:
    void Align(const char* box)
    {
        Edit("Align", [box](DialogWindow& dialog) {
            Click(dialog, box);
            Click(dialog, "OkBtn");
        });
    }
};

TEST_F(Aligning, ThreeObjectsWithALineDrawnLeftwards)
{
    Start([](tsBand& header) {
        AddText(header, "Total", {10, 10, 80, 20});
        AddObject<tsLine>(header, {400, 60, -150, 1});
        AddObject<tsRectangle>(header, {120, 90, 60, 40});
    });
    const QByteArray before = Saved(*report);
    Select({0, 1, 2});
    Align("Left");
    for (const auto& object : Header().aObjList)
        EXPECT_EQ(object->WinLeft(), 120);
    // The line still runs leftwards, so its end point is the leftmost pixel and has to meet the
    // rectangle's left edge at 120.
    EXPECT_EQ(InHeader(1).EndPoint(), QPoint(120, 60));
    EXPECT_TRUE(CanvasIsFresh());

    RunCommand(Window(), Command::Undo);
    EXPECT_EQ(Saved(*report), before);
}

// The last selected object is the one right-clicked, so the same options may give other sizes.
TEST_F(Aligning, EachOptionOfACombinationTakesEffect)
{
    Start([](tsBand& header) {
        AddText(header, "Total", {10, 10, 80, 20});
        AddField(header, "ORDERS.AMOUNT", {150, 40, 96, 14});
        AddObject<tsRectangle>(header, {300, 90, 60, 21});
    });
    const int width = report->Section()->HPrintAreaExtent();
    // The group spans x 10 to 359, which is 350 pixels. Centred in the band, the three objects
    // keep their distances of 140 and 290 from the first.
    const int middle = (width - 350) / 2;
    struct Case {
        std::vector<const char*> boxes;
        std::initializer_list<std::size_t> order;
        std::array<QRect, 3> placed;
    };
    // Each expected place follows from the object selected last. In the second case that is the
    // field, so top 40 and size 96 by 14 go to the others. In the fourth it is the rectangle,
    // whose bottom is 90 + 21 = 111, which gives tops of 111 - 20 = 91 and 111 - 14 = 97.
    const Case cases[] = {
        {{"Top", "SameSize"}, {0, 1, 2}, {{{10, 90, 60, 21}, {150, 90, 60, 21}, {300, 90, 60, 21}}}},
        {{"Top", "SameSize"}, {0, 2, 1}, {{{10, 40, 96, 14}, {150, 40, 96, 14}, {300, 40, 96, 14}}}},
        {{"Top", "SameVSize"}, {0, 1, 2}, {{{10, 90, 80, 21}, {150, 90, 96, 21}, {300, 90, 60, 21}}}},
        {{"Left", "Bottom", "SameHSize"},
         {0, 1, 2},
         {{{300, 91, 60, 20}, {300, 97, 60, 14}, {300, 90, 60, 21}}}},
        {{"HorizontalCenter", "BandTop", "SameVSize"},
         {0, 1, 2},
         {{{290, 0, 80, 21}, {282, 0, 96, 21}, {300, 0, 60, 21}}}},
        {{"BandCenterVertical", "BandLeft"},
         {0, 1, 2},
         {{{0, 65, 80, 20}, {0, 68, 96, 14}, {0, 64, 60, 21}}}},
        {{"VerticalCenter", "BandCenterHorizontal"},
         {0, 1, 2},
         {{{middle, 91, 80, 20}, {middle + 140, 94, 96, 14}, {middle + 290, 90, 60, 21}}}},
        {{"BandRight", "BandBottom"},
         {0, 1, 2},
         {{{width - 79, 130, 80, 20}, {width - 95, 136, 96, 14}, {width - 59, 129, 60, 21}}}},
        {{"EvenHorizontal", "SameSize"}, {0, 1, 2}, {{{0, 90, 60, 21}, {61, 90, 60, 21}, {122, 90, 60, 21}}}},
    };
    for (const Case& test : cases) {
        // The pointers are fetched anew in each pass, so the loop does not rely on Undo keeping
        // the same objects alive.
        const std::array objects{&InHeader(0), &InHeader(1), &InHeader(2)};
        Select(test.order);
        Edit("Align", [&](DialogWindow& dialog) {
            for (const char* box : test.boxes)
                Click(dialog, box);
            Click(dialog, "OkBtn");
        });
        for (std::size_t index = 0; index < objects.size(); ++index)
            EXPECT_EQ(objects[index]->oBoundingBox.WinRect(), test.placed[index])
                << test.boxes.front() << " " << test.boxes.back() << ", object " << index;
        // A single Undo has to take back the whole combination, because the next case starts from
        // the original places.
        RunCommand(Window(), Command::Undo);
    }
}

TEST_F(Aligning, AnObjectPassesToTheBandThatItIsMovedInto)
{
    Start([](tsBand& header) {
        AddObject<tsRectangle>(header, {10, 10, 40, 20});
        AddObject<tsRectangle>(header, {100, 10, 40, 20});
    });
    report->lMetric = true;
    Select({1});
    Edit("Position and Size", [](DialogWindow& dialog) {
        Click(dialog, "HumanCoords");
        // The newline is the Enter key that ends the dialog, as this script clicks no button for
        // it. The value is in centimetres: 4.826 / 2.54 is 1.9 inches, which lies below the
        // header.
        Type(dialog, "TopEdit", "4.826\n");
    });
    ASSERT_EQ(Body().aObjList.size(), 1U);
    const int top = report->VPixels(4.826 / 2.54);
    EXPECT_EQ(Body().aObjList[0]->WinTop(), top);

    Select({0});
    // Select looks objects up in the header, so the one that now belongs to the body has to be
    // clicked by its coordinates. Being clicked last, it is the reference for the alignment.
    ClickAt({120, top + 10}, Qt::LeftButton, Qt::ShiftModifier);
    Align("Top");
    EXPECT_EQ(Body().aObjList.size(), 2U);
    EXPECT_EQ(Designer().HitTest({30, top + 10}), Body().aObjList[1].get());
    EXPECT_TRUE(CanvasIsFresh());

    Edit("Position and Size", [](DialogWindow& dialog) { Click(dialog, "ObjectCoords"); });
}

TEST_F(Aligning, ACrossTabsFieldsStayInTheirBands)
{
    report = &frame.OpenSample("quarterly-sales");
    tsSection& section = *report->Section();
    ASSERT_TRUE(section.IsCrossTab());
    tsRectangle& field = *Body().aObjList.front();
    ASSERT_TRUE(dynamic_cast<tsFixedField*>(&field));

    // A top of 0 lies outside the body. Other objects pass to the band they are moved into, but a
    // fixed field of a cross-tab has to return to the top of its own band, as the same object.
    field.SetTop(0);
    RehomeStray(field, section);
    EXPECT_EQ(field.WinTop(), Body().nCanvasTop);
    EXPECT_EQ(Body().aObjList.front().get(), &field);
}

} // namespace
} // namespace tessaly::test
