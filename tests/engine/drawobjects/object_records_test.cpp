/*
 * Holds the stored form of draw objects against bytes written out by hand, for the current version
 * of each record and for the older ones. Each version test reads a record, checks the fields, and
 * writes the object again; the bytes come back unchanged just for the newest version, since older
 * records are written in the new form. Read also checks that no byte is left over or taken from
 * the next object. The factory, cloning and the default font, which new objects take over, are
 * covered as well.
 */
#include "engine/drawobjects/ellipse.h"
#include "engine/drawobjects/factory.h"
#include "engine/drawobjects/fixed_field.h"
#include "engine/drawobjects/object_fixtures.h"
#include "engine/drawobjects/text.h"
#include "engine/support/errors.h"
#include "engine/support/texts/drawobjects.h"
#include "harness/scratch.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

constexpr DrawObjectType ownTypes[] = {
    DrawObjectType::Ellipse,   DrawObjectType::Field, DrawObjectType::Line,       DrawObjectType::Picture,
    DrawObjectType::Rectangle, DrawObjectType::Text,  DrawObjectType::FixedField,
};

/// A common record in which no two fields are alike.
QByteArray DistinctCommonRecord()
{
    // The order is the box, then thickness, style and colour for left, top, right and bottom, then
    // raster operation and condition. The shadow has its colour before its style and offsets,
    // while the background has its style before its colour. The rounding comes last.
    return StoredRecord("01",
                        {"   10", "   20", "  -30", "   40", "  1", "  0",   " 11", " 12",   " 13",  "  2",
                         "  1",   " 21",   " 22",   " 23",   "  3", "  2",   " 31", " 32",   " 33",  "  4",
                         "  3",   " 41",   " 42",   " 43",   "  7", "a > b", " 51", " 52",   " 53",  "    5",
                         "   -6", "    8", "   -1", " 61",   " 62", " 63",   "Y",   "   14", "   15"});
}

TEST(ObjectFactory, MakesAndClonesEachKind)
{
    for (const DrawObjectType type : ownTypes) {
        const auto object = CreateTsDrawObject(type, {1, 2}, {3, -4}, "shown");
        ASSERT_TRUE(object);
        EXPECT_EQ(object->ObjType(), type);
        // The negative height is kept as given; turning a box round is left to PrintInit.
        EXPECT_EQ(object->oBoundingBox, BoundingBox(1, 2, 3, -4));

        const auto clone = object->Clone();
        EXPECT_EQ(clone->ObjType(), type);
        // Comparing the written bytes covers each stored field of the kind without naming it.
        EXPECT_EQ(Written(*clone), Written(*object));
    }
    // A type that the factory does not know gives a null pointer, not an exception.
    for (const int unknown : {-1, 0, 15, 99})
        EXPECT_FALSE(CreateTsDrawObject(static_cast<DrawObjectType>(unknown)));
}

TEST(ObjectRecords, CommonPartHasItsFieldsInOrder)
{
    tsRectangle object;
    ASSERT_TRUE(Read(object, DistinctCommonRecord()));

    EXPECT_EQ(object.oBoundingBox, BoundingBox(10, 20, -30, 40));
    EXPECT_EQ(object.LeftPen(), (Pen{PenStyle::Solid, 1, {11, 12, 13}}));
    EXPECT_EQ(object.TopPen(), (Pen{PenStyle::Dash, 2, {21, 22, 23}}));
    EXPECT_EQ(object.RightPen(), (Pen{PenStyle::Dot, 3, {31, 32, 33}}));
    EXPECT_EQ(object.BottomPen(), (Pen{PenStyle::DashDot, 4, {41, 42, 43}}));
    EXPECT_EQ(object.RasterOperation, 7);
    EXPECT_EQ(object.PrintWhenExp, "a > b");
    EXPECT_EQ(object.ShadowBrush(), (Brush{BrushStyle::DiagonalCross, {51, 52, 53}}));
    EXPECT_EQ(QPoint(object.ShadowX, object.ShadowY), QPoint(-6, 8));
    EXPECT_EQ(object.BackBrush(), (Brush{BrushStyle::Solid, {61, 62, 63}}));
    EXPECT_TRUE(object.Rounded);
    EXPECT_EQ(QSize(object.EllipseWidth, object.EllipseHeight), QSize(14, 15));

    // Writing has to restore the padding too, such as "  -30" in five places, not just the values.
    EXPECT_EQ(Written(object), DistinctCommonRecord());
}

TEST(ObjectRecords, NewObjectsHaveTheDefaultLook)
{
    tsRectangle object({10, 20}, {200, 100});
    EXPECT_EQ(object.BottomPen(), (Pen{PenStyle::Solid, 1, Colors::Black}));
    // A new rectangle has borders of 1, whereas the common record stores 0 for them. Text, field
    // and picture objects below match it without this step, so they start with no borders.
    object.SetThickness(0);
    EXPECT_EQ(Written(object), CommonRecord());

    for (const auto type : {DrawObjectType::Text, DrawObjectType::Field, DrawObjectType::Picture})
        EXPECT_TRUE(Written(*CreateTsDrawObject(type, {10, 20}, {200, 100})).startsWith(CommonRecord()));
}

// The first record holds the box, one thickness (5), the raster operation and the condition. The
// second holds one pen style and colour, then the brush style and colour. The single pen has to
// reach all four sides, and there is no shadow to read.
TEST(ObjectRecords, VersionZeroHasOnePenAndASecondRecord)
{
    tsEllipse object;
    Read(object, StoredRecord("00", {"1", "2", "3", "4", "5", "13", "x"}) +
                     StoredRecord("00", {"2", "10", "20", "30", "4", "40", "50", "60"}));

    for (const Pen& side : {object.LeftPen(), object.TopPen(), object.RightPen(), object.BottomPen()})
        EXPECT_EQ(side, (Pen{PenStyle::Dot, 5, {10, 20, 30}}));
    EXPECT_EQ(object.BackBrush(), (Brush{BrushStyle::Cross, {40, 50, 60}}));
    EXPECT_EQ(object.PrintWhenExp, "x");
    EXPECT_FALSE(object.HasShadow());
    EXPECT_EQ(TessalyState(), Text::ReadingEllipse);
}

TEST(ObjectRecords, ScalingLeavesOutTheCaptionStrips)
{
    tsText text({-5, 150}, {11, 20});
    text.FontHeight = 11;

    tsText scaled;
    Read(scaled, Written(text), {.scale = 1.5, .verticalOffset = 100});
    // The strip of 100 above the object is taken off before scaling and put back after: (150 -
    // 100) * 1.5 + 100 = 175, not 225. Halves are rounded away from zero, so -7.5 becomes -8 and
    // 16.5 becomes 17, for the font height too.
    EXPECT_EQ(scaled.oBoundingBox, BoundingBox(-8, 175, 17, 30));
    EXPECT_EQ(scaled.FontHeight, 17);
}

TEST(ObjectRecords, TextReadsEveryVersion)
{
    // The text is stored in Windows-1252, one byte for each letter. The literal is split after
    // \xDF because the e that follows would be read as another hex digit.
    const QByteArrayList fields{"Gr\xFC\xDF"
                                "e\r\n",
                                "Courier New",
                                "   19",
                                "Y",
                                "N",
                                "Y",
                                "  1",
                                "  2",
                                "  3",
                                "    4",
                                "Y",
                                "270"};
    for (const int version : {0, 1, 2}) {
        const QByteArray stored =
            CommonRecord() + StoredRecord("0" + QByteArray::number(version), fields.first(10 + version));
        tsText text;
        ASSERT_TRUE(Read(text, stored));

        EXPECT_EQ(text.TextValue, "Grüße\r\n");
        EXPECT_EQ(FontSettings(text),
                  (FontSettings{"Courier New", 19, true, false, true, version >= 1, {1, 2, 3}}));
        EXPECT_EQ(text.Alignment, TextAlignment::Justify);
        EXPECT_EQ(text.FontRotation, version >= 2 ? 270 : 0);
        EXPECT_EQ(Written(text) == stored, version == 2);
    }
}

TEST(ObjectRecords, FieldReadsEveryVersion)
{
    const QByteArrayList fields{"A.B", "999.9", "Arial", "   15", "N", "Y", "N", "  7",
                                "  8", "  9",   "    2", "N",     "Y", "Y", "Y", " 90"};
    for (const int version : {0, 1, 2, 3}) {
        // A fixed field keeps its display text in a record of its own, ahead of the common one.
        // Its last record starts with 13 fields, and the versions add the RTF flag, the last font
        // flag and the rotation, in that order.
        const QByteArray stored = StoredRecord("01", {"Shown"}) + CommonRecord() +
                                  StoredRecord("0" + QByteArray::number(version), fields.first(13 + version));
        tsFixedField field;
        ASSERT_TRUE(Read(field, stored));

        EXPECT_EQ((QStringList{field.DisplayText, field.Expression, field.Picture}),
                  (QStringList{"Shown", "A.B", "999.9"}));
        EXPECT_EQ(FontSettings(field),
                  (FontSettings{"Arial", 15, false, true, false, version >= 2, {7, 8, 9}}));
        EXPECT_EQ(field.Alignment, TextAlignment::Right);
        EXPECT_FALSE(field.PrintDups);
        EXPECT_TRUE(field.VertShrink);
        EXPECT_EQ(field.RTFStream, version >= 1);
        EXPECT_EQ(field.FontRotation, version >= 3 ? 90 : 0);
        EXPECT_EQ(Written(field) == stored, version == 3);
    }
}

TEST(DefaultFont, ComesFromTheSettingsAndGoesToNewObjects)
{
    // The default font is shared by the whole process. The guard puts the outer value back even
    // when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([outer = DefaultFontSettings()] { DefaultFontSettings() = outer; });
    const ScratchSettings settings("[Default Font]\nFontBold= on\nFontStrikeOut=TRUE\nFontColorGreen=128\n");

    tsGetDefaultFont();
    // Both " on" and "TRUE" count as true. Keys that are not in the file fall back to Arial, 13,
    // false and 0.
    EXPECT_EQ(FontSettings(tsField()), (FontSettings{"Arial", 13, true, false, false, true, {0, 128, 0}}));

    const FontSettings chosen{"Times New Roman", 20, false, true, true, false, {1, 2, 3}};
    DefaultFontSettings() = chosen;
    ASSERT_TRUE(tsSaveDefaultFont());
    // Clearing the font between saving and loading makes sure that the values compared below come
    // from the settings file.
    DefaultFontSettings() = {};
    tsGetDefaultFont();
    EXPECT_EQ(FontSettings(tsText()), chosen);
}

} // namespace
} // namespace tessaly::test
