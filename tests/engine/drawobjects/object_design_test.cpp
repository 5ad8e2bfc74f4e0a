/*
 * Checks how objects behave in the designer: moving and resizing, hits by the mouse, repaint
 * areas, painting, automatic size, and the setters, menu ticks and attribute lists built on their
 * properties. Objects are made directly, changed through their setters and then compared by
 * bounding box, by written bytes, or by the records and pixels of a painted page. An extent may be
 * negative, in which case the box runs left or up from its origin, and both ends count, so many
 * expected numbers differ by one from a plain sum. Text sizes are confirmed by printing the object
 * after sizing it.
 */
#include "engine/drawobjects/attribute_tree.h"
#include "engine/drawobjects/fixed_field.h"
#include "engine/drawobjects/line.h"
#include "engine/drawobjects/object_fixtures.h"
#include "engine/drawobjects/object_properties.h"
#include "engine/drawobjects/picture.h"
#include "engine/drawobjects/text.h"
#include "engine/support/messages.h"
#include "harness/page_records.h"
#include "harness/recording_prompts.h"

#include <gmock/gmock.h>

#include <functional>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Painting goes into a recording instead of an image, so single drawing steps and fonts can be
// compared.
RecordedPage PaintRecords(const tsRectangle& object, const PaintOptions& options = {})
{
    RecordedPage page;
    DeviceContext context(page);
    object.Paint(context, options);
    return page;
}

/// One line for each attribute, with a group's lines indented.
QStringList Outline(const ObjectAttributeTree& tree, const QString& indent = {})
{
    QStringList lines;
    // A group's own line comes ahead of its children, and each level of nesting adds two blanks.
    for (const ObjectAttribute& attribute : tree)
        lines << indent + attribute.text << Outline(attribute.children, indent + "  ");
    return lines;
}

TEST(ObjectGeometry, SettersRespectTheSignOfTheExtent)
{
    // Both boxes start at 30, 50. The forwards one covers 30 to 39 across and 50 to 57 down, the
    // backwards one 21 to 30 and 43 to 50. SetRight moves a box, while SetAbsRight stretches it
    // and counts the edge itself: with 44, the widths become 44 - 30 + 1 = 15 and 44 - 21 + 1 =
    // 24.
    struct Case {
        std::function<void(tsRectangle&)> change;
        BoundingBox forwards;
        BoundingBox backwards;
    };
    for (const Case& expected : std::initializer_list<Case>{
             {[](auto& o) { o.SetLeft(5); }, {5, 50, 10, 8}, {5, 43, -10, -8}},
             {[](auto& o) { o.SetTop(5); }, {30, 5, 10, 8}, {21, 5, -10, -8}},
             {[](auto& o) { o.SetRight(100); }, {90, 50, 10, 8}, {110, 43, -10, -8}},
             {[](auto& o) { o.SetBottom(100); }, {30, 92, 10, 8}, {21, 108, -10, -8}},
             {[](auto& o) { o.SetAbsRight(44); }, {30, 50, 15, 8}, {44, 50, -24, -8}},
             {[](auto& o) { o.SetAbsTop(60); }, {30, 50, 10, 11}, {30, 60, -10, -18}},
             {[](auto& o) { o.SetAbsWidth(-4); }, {30, 50, 4, 8}, {24, 50, -4, -8}},
             {[](auto& o) { o.SetAbsHeight(4); }, {30, 50, 10, 4}, {30, 46, -10, -4}},
             {[](auto& o) {
                  // The origin stays and both end points count, so going from 30 to 27 gives a
                  // width of -4, and an unchanged height coordinate gives 1.
                  o.Resize2Point({27, 50});
              },
              {30, 50, -4, 1},
              {30, 50, -4, 1}},
             {[](auto& o) { o._SetPosition({.top = 7, .width = -5}); }, {30, 7, 1, 8}, {21, 7, 1, 8}},
         }) {
        tsRectangle forwards({30, 50}, {10, 8});
        tsRectangle backwards({30, 50}, {-10, -8});
        expected.change(forwards);
        // The sign survives a change of width or height: SetAbsWidth(-4) uses the amount 4 and
        // keeps the left edge at 21, which puts the origin at 24. _SetPosition differs, turning
        // the box forwards and raising a width of -5 to 1.
        expected.change(backwards);
        EXPECT_EQ(forwards.oBoundingBox, expected.forwards);
        EXPECT_EQ(backwards.oBoundingBox, expected.backwards);
    }
}

TEST(ObjectGeometry, ALineKeepsItsSlantInANewPosition)
{
    // Equal signs mean a fall from left to right, unequal signs a rise. The slant is kept, but the
    // line now runs from its left end, to 0 + 30 - 1 = 29 across.
    for (const auto& [size, start, end] : {std::tuple{QSize(10, 10), QPoint(0, 0), QPoint(29, 19)},
                                           {{-10, -10}, {0, 0}, {29, 19}},
                                           {{10, -10}, {0, 19}, {29, 0}},
                                           {{-10, 10}, {0, 19}, {29, 0}}}) {
        tsLine line({50, 50}, size);
        line._SetPosition({0, 0, 30, 20});
        EXPECT_EQ(line.Origin(), start);
        EXPECT_EQ(line.EndPoint(), end);
    }
}

TEST(HitTests, AnObjectReactsThreePixelsBeyondItsBox)
{
    const tsRectangle object({100, 50}, {10, 10});
    EXPECT_TRUE(object.HitTest({97, 47}) && object.HitTest({112, 62}));
    EXPECT_FALSE(object.HitTest({96, 50}) || object.HitTest({113, 50}));

    // This area runs backwards and covers 69 to 98 across. Reaching 98 is enough for a box that
    // starts at 100, reaching 97 is not.
    EXPECT_TRUE(object.IntersectsHitTestArea({98, 70, -30, -30}));
    EXPECT_FALSE(object.IntersectsHitTestArea({97, 70, -30, -30}));
    // A strip one unit wide that crosses the box from above to below does not count as touching
    // it.
    EXPECT_FALSE(object.IntersectsHitTestArea({105, 0, 1, 100}));
}

TEST(HitTests, HandlesAnswerOnlyWhileSelected)
{
    using enum StretchHandle;
    tsRectangle box({100, 50}, {40, 30});
    // Drawn backwards from 139, 79, the line fills the same box of 100 to 139 by 50 to 79, so one
    // table of points serves both objects.
    tsLine line({139, 79}, {-40, -30});
    EXPECT_EQ(box.HitStretchPoint({100, 50}), None);
    box.Select(true);
    line.Select(true);

    // The last point of each entry is the corner that stays put while stretching: the opposite one
    // for a corner handle, and one end of the opposite side for a middle handle.
    for (const auto& [point, handle, fixed] : {std::tuple{QPoint(97, 46), UpperLeft, QPoint(139, 79)},
                                               {{139, 50}, UpperRight, {100, 79}},
                                               {{142, 81}, LowerRight, {100, 50}},
                                               {{100, 79}, LowerLeft, {139, 50}},
                                               {{120, 79}, LowerMiddle, {139, 50}},
                                               {{120, 50}, UpperMiddle, {100, 79}},
                                               {{100, 65}, LeftMiddle, {139, 50}},
                                               {{139, 65}, RightMiddle, {100, 79}}}) {
        EXPECT_EQ(box.HitStretchPoint(point), handle);
        EXPECT_EQ(box.OriginCorner(handle), fixed);
        const bool corner = point.x() != 120 && point.y() != 65;
        // A line answers at all four corners of its box, not just at its two ends, and has no
        // middle handles.
        EXPECT_EQ(line.HitStretchPoint(point), corner ? handle : None);
    }
    // The reach is uneven: 4 units above a corner still hits in the table, while 3 below it does
    // not.
    for (const QPoint beside : {QPoint(120, 65), {96, 50}, {100, 53}})
        EXPECT_EQ(box.HitStretchPoint(beside), None);
    EXPECT_FALSE(box.OriginCorner(None));
}

TEST(Repainting, AreasTakeInHandlesAndShadows)
{
    tsRectangle first({100, 50}, {10, 10});
    tsRectangle second({200, 80}, {10, 10});
    second._SetShadow({30, -2, {}, BrushStyle::Solid});
    tsRectangle* const both[] = {&first, &second};
    // The area spans 99 to 240 across, one unit more than the first box on its left and the second
    // box's shadow on its right: 240 - 99 + 1 = 142.
    EXPECT_EQ(FigureRepaintArea(both), BoundingBox(99, 49, 142, 44));

    // Selecting answers no area. Deselecting does, since the handles have to be erased, and it
    // reaches 4 units around the box.
    EXPECT_FALSE(first.Select(true));
    const auto area = first.Select(false);
    EXPECT_EQ(area, BoundingBox(96, 46, 18, 18));
    // The area passed in is joined with the object's own, so several objects can be deselected in
    // turn and repainted at once.
    EXPECT_EQ(second.Select(false, area), BoundingBox(96, 46, 145, 47));

    // The box ends at 109, and 4 units more for handles gives 113, the last place that still
    // concerns it.
    EXPECT_TRUE(first.RequiresPainting({113, 50, 120, 60}));
    EXPECT_FALSE(first.RequiresPainting({114, 50, 120, 60}));
    EXPECT_TRUE(second.RequiresPainting({232, 80, 236, 84})) << "only the shadow is there";
}

TEST(DesignPainting, MissingBordersShowAsGuidesAndShadowsOnRequest)
{
    const QColor canvas = Qt::yellow, guide = Colors::Grey.ToQColor();
    tsRectangle box({10, 20}, {100, 50});
    box.TopThickness = 0;
    box._SetShadow({8, 8, Color{0, 0, 255}, BrushStyle::Solid});

    // The missing upper border appears as a grey guide, while the right border at 109 keeps its
    // black line and the shadow beyond it is left out.
    const QImage design = Painted(box, {.shadow = false, .guides = true});
    EXPECT_EQ(design.pixelColor(50, 20), guide);
    EXPECT_EQ(design.pixelColor(109, 40), Qt::black);
    EXPECT_EQ(design.pixelColor(110, 40), canvas);

    const QImage sample = Painted(box);
    EXPECT_EQ(sample.pixelColor(50, 20), canvas);
    EXPECT_EQ(sample.pixelColor(110, 40), Qt::blue);
    // A text shows the guide with the default options too, where the rectangle above shows bare
    // canvas.
    EXPECT_EQ(Painted(tsText({10, 20}, {100, 50})).pixelColor(50, 20), guide);
}

TEST(DesignPainting, HandlesLieOnTopAndALineHasTwo)
{
    tsPicture picture({10, 20}, {100, 50});
    picture.Select(true);
    const QImage image = Painted(picture);
    // The corner handle reaches 3 units out from 10, 20. The second point is the centre of the
    // lower middle handle, which covers the picture's own edge.
    EXPECT_EQ(image.pixelColor(7, 17), Qt::black);
    EXPECT_EQ(image.pixelColor(60, 69), Qt::white);

    // Counting both ends, -31 from 50, 40 leads to 20, 10, and each square takes 3 units to either
    // side of its end.
    tsLine line({50, 40}, {-31, -31});
    line.Select(true);
    const auto squares = RecordsOf<RectangleRecord>(PaintRecords(line));
    ASSERT_EQ(squares.size(), 2);
    EXPECT_EQ(squares[0].box, (Edges{47, 37, 54, 44}));
    EXPECT_EQ(squares[1].box, (Edges{17, 7, 24, 14}));
}

TEST(DesignPainting, FieldsShowTheirExpressionUprightAndZoomed)
{
    tsField field({0, 0}, {200, 50});
    field.Expression = "Orders.Amount";
    // Designing must not evaluate anything, so the field's source text is drawn even though its
    // block would fail.
    field.ExpBlk = FailingBlock();
    field.FontHeight = 30;
    field.FontRotation = 90;

    const RecordedPage page = PaintRecords(field, {.zoom = 200});
    EXPECT_EQ(TextsOf(page), QStringList{"Orders.Amount"});
    // At a zoom of 200 the height of 30 becomes 15, and the rotation is dropped so that the
    // expression stays readable.
    EXPECT_EQ(RecordsOf<Font>(page).front(), (Font{field.FontName, 15}));

    EXPECT_EQ(TextsOf(PaintRecords(tsFixedField({0, 0}, {200, 50}, "Row"))), QStringList{"Row"});
}

TEST(AutomaticSize, ATextPrintsWholeInItsBoxAndWrapsAtThePrintArea)
{
    for (const char* value : {"W", "Quarterly figures, to date", "two\r\nlines"}) {
        for (const int printAreaWidth : {700, 180}) {
            tsText text({100, 20}, {2, 2});
            text.TextValue = value;
            text.AutoSize(printAreaWidth);
            EXPECT_EQ(text.Origin(), QPoint(100, 20));
            // Starting at 100, a text has 80 units up to the narrower print area and has to wrap
            // there instead of growing past it.
            EXPECT_LE(text.WinRight(), printAreaWidth);

            Sheet sheet;
            text.Print(sheet.Output());
            const QStringList lines = TextsOf(sheet.page);
            // Printing is the proof: a box sized too small would lose words, and simplified()
            // turns the line break into the blank that joins the lines.
            EXPECT_EQ(lines.join(u' '), text.TextValue.simplified());
            EXPECT_EQ(text.AbsHeight(), lines.size() * text.CharacterCell().height() + 6);
        }
    }

    // A tab reaches its stop, as it is drawn, rather than the width of a glyph that would wrap the line.
    tsText tabbed({100, 20}, {2, 2});
    tabbed.TextValue = "Name\tQty\tPrice";
    tabbed.AutoSize(700);
    EXPECT_EQ(tabbed.AbsHeight(), tabbed.CharacterCell().height() + 6);
    Sheet sheet;
    tabbed.Print(sheet.Output());
    EXPECT_EQ(TextsOf(sheet.page), QStringList({"Name", "Qty", "Price"}));

    tsText empty;
    empty.AutoSize();
    EXPECT_NEAR(empty.AbsWidth(), FontMetrics(empty.ToFont()).Width(u"          ") + 12, 1);
}

TEST(AutomaticSize, AFieldMakesRoomForItsFormattedValue)
{
    using enum TextAlignment;
    // A value of 100 characters is capped at 40, and 5 takes the 8 characters of its picture.
    // Without a block, 10 characters are assumed; a failing one leaves room for 1.
    for (const auto& [block, characters, alignment] :
         {std::tuple{Block([] { return Value(QString(100, u'x')); }), 40, Left},
          {Block([] { return Value(5); }), 8, Right},
          {Block(), 10, Left},
          {FailingBlock(), 1, Left}}) {
        tsField field({10, 20}, {1, 1});
        field.SetThickness(1);
        field.Expression = "Row.Value";
        field.ExpBlk = block;
        field.Picture = alignment == Right ? "9,999.99" : "";
        field.AutoSize();

        const QSize cell = field.CharacterCell();
        // The 8 units are 6 of padding and one for the border on either side.
        EXPECT_EQ(field.oBoundingBox, BoundingBox(10, 20, cell.width() * characters + 8, cell.height() + 8));
        // Sizing also aligns by type: the number moves the field from its default of left to
        // right.
        EXPECT_EQ(field.Alignment, alignment);
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());

    tsText heading({0, 0}, {1, 60});
    heading.TextValue = "Name";
    heading.FontName = "Courier New";
    heading.FontHeight = 20;
    heading.AutoSizeAbsolute();
    // Width alone follows the text here; the height of 60 stays as it was set.
    EXPECT_EQ(heading.Size(), QSize(4 * 12 + 6, 60));
}

TEST(Appliers, ChangeOnlyWhatIsGivenAndConcernsTheObject)
{
    OneValueScope section;
    tsField field;
    field._SetFieldSpecs({"Row.Value", SourceText{"1", section.ExpBlk("1")}, true, TextAlignment::Center},
                         section);
    // The written bytes cover the object's stored attributes at once, so any change made by the
    // calls below would show.
    const QByteArray before = Written(field);

    field._SetFieldSpecs({}, section);
    field._SetBorder({});
    field._SetShadow({});
    field._SetBackground({});
    // Neither a line style nor the text alignment setter concerns a field, whose alignment comes
    // with its field specs.
    field._SetLineStyle({5});
    field._SetTextAlign(TextAlignment::Right);
    EXPECT_EQ(Written(field), before);
    EXPECT_TRUE(field.ExpBlk && field.PrintWhenBlk);

    // Text that cannot be compiled removes the old block too, so the field does not go on printing
    // by its former expression.
    field._SetFieldSpecs({.expression = SourceText{"?bad"}}, section);
    EXPECT_FALSE(field.ExpBlk);

    tsLine line;
    line._SetBorder({.left = {9}});
    line._SetLineStyle({.style = PenStyle::DashDot});
    // The border setting is ignored by a line, which keeps its thickness of 1 while its style
    // changes.
    EXPECT_EQ(line.LeftPen(), (Pen{PenStyle::DashDot, 1}));
}

TEST(Appliers, ACloneCanBeCutLooseAndBoundToAnotherSection)
{
    OneValueScope first, second;
    tsField field;
    tsPicture picture;
    field.Expression = field.PrintWhenExp = picture.cSource = "Row.Value";
    picture.lExpression = true;

    // Binding to null between the two sections cuts the objects loose, and running them then must
    // neither fail nor reach the first section.
    for (ExpressionScope* section : std::initializer_list<ExpressionScope*>{&first, nullptr, &second}) {
        field.BindExpressions(section);
        picture.BindExpressions(section);
        field.ExecuteExpressions();
        picture.LoadImage();
    }
    // One round evaluates three expressions: the field's value, its print condition and the
    // picture's source.
    EXPECT_EQ(first.evaluations, 3);
    EXPECT_EQ(second.evaluations, 3);
}

TEST(ObjectProperties, AreTickedWhenInUse)
{
    const auto ticked = [](const tsRectangle& object) {
        auto properties = object.Properties();
        // What stays is the order of Properties(), not the order in which the attributes were set,
        // and the expected lists follow it.
        std::erase_if(properties,
                      [&](ObjectProperty p) { return !object.CheckState(MenuEntryFor(p).method); });
        return properties;
    };
    using enum ObjectProperty;
    tsField field;
    EXPECT_THAT(ticked(field), IsEmpty());

    field.PrintWhenExp = ".T.";
    field.BottomThickness = 1;
    field.ShadowBackStyle = field.BackStyle = BrushStyle::Horizontal;
    field.FontRotation = 180;
    EXPECT_THAT(ticked(field), ElementsAre(PrintWhen, Border, Shadow, FontRotation, Background));
    EXPECT_THAT(ticked(tsLine()), IsEmpty());
}

TEST(ObjectAttributes, DescribeTheObject)
{
    tsField field({10, 20}, {100, 50});
    // Just the left pen and the corner height are given, so the corner width of 22 in the list is
    // the default.
    field._SetBorder({.left = {2, PenStyle::Dot, Color{1, 2, 3}}, .rounded = true, .ellipseHeight = 9});
    field.Expression = " Orders.Amount ";
    field.FontBold = true;
    // The first line gives the last unit taken as the far corner, 10 + 100 - 1 = 109, and the
    // expression appears without its outer blanks.
    EXPECT_EQ(Outline(field.Attributes()).join(u'\n'), R"((10, 20) to (109, 69)  (100 x 50)
Borders
  Rounded corners
  Corner size
    Width = 22
    Height = 9
  Line thickness = 2
  Line style = Dotted
  Line colour = Red(1), Green(2), Blue(3)
Background
  Fill = None
  Colour = Red(255), Green(255), Blue(255)
Shadow
  Colour = Red(0), Green(0), Blue(0)
  Style = None
  Horizontal offset = 2
  Vertical offset = 2
Print When = (none)
Expression = Orders.Amount
Font
  Typeface = Arial
  Height in pixels = 13
  Bold = Yes
  Italic = No
  Underlined = No
  Colour = Red(0), Green(0), Blue(0)
Format picture = (none)
Text Alignment = Left
Print duplicates = Yes
Variable height = No
Rich text (RTF) = No)");

    // Without rounded corners the border group has twelve entries, against five for the rounded
    // field above, which lists a single pen.
    EXPECT_EQ(tsRectangle().Attributes().at(1).children.size(), 12);
    EXPECT_EQ(tsLine().Attributes().back().text, "Print When = <nil>");
    EXPECT_EQ(TranslateStyle(PenStyle::Null), internalErrorText);
}

} // namespace
} // namespace tessaly::test
