#include "platform/graphics/font_metrics.h"

#include "platform/graphics/font.h"

#include <gmock/gmock.h>

namespace tessaly {
namespace {

TEST(FontMetrics, ComeFromTheDesignWithoutHintingOrKerning)
{
    const FontMetrics arial({"Arial", 13});
    EXPECT_EQ(arial.Height(), 15);
    EXPECT_EQ(arial.Descent(), 3);
    EXPECT_EQ(arial.AverageCharWidth(), 6);
    // A digit is 1139 of 2048 design units wide, about 7.23 units at size 13; hinting would round
    // it to whole ones.
    EXPECT_DOUBLE_EQ(arial.Width(u"0123456789"), 10 * 1139.0 * 13 / 2048);
    EXPECT_DOUBLE_EQ(arial.Width(u"AV"), arial.Width(u"A") + arial.Width(u"V"));
    EXPECT_DOUBLE_EQ(arial.Width(u"\t\x01"), arial.Width(u"  "));
    EXPECT_NEAR(arial.Width(u"AVe\u0301"), arial.Width(u"AVe"), 0.01);
    EXPECT_FALSE(arial.IsFixedPitch());
}

TEST(FontMetrics, MissingFacesGetAStandIn)
{
    const std::pair<Font, QString> cases[] = {
        {{"MS Sans Serif"}, "Arial"},
        {{"MS Shell Dlg"}, "Arial"},
        {{"Never Heard Of"}, "Arial"},
        {{"", 0}, "Arial"},
        {{"MS Serif"}, "Times New Roman"},
        {{.faceName = "Never Heard Of", .family = FontFamily::Modern}, "Courier New"},
    };
    for (const auto& [font, standIn] : cases)
        EXPECT_EQ(FontMetrics(font).Width(u"Wig"), FontMetrics({standIn}).Width(u"Wig")) << font.faceName;
    EXPECT_TRUE(FontMetrics({"Courier New"}).IsFixedPitch());
}

TEST(FontMetrics, WrapsBetweenWords)
{
    const FontMetrics courier({"Courier New", 10}); // Six units a character.
    const int line = courier.Height() + courier.ExternalLeading();
    // Thirteen characters need 78 units, so 77 breaks after "two". A word too long for the line
    // stays whole and sticks out, and a tab leads to column 8, so that c ends at 54 units.
    const std::tuple<QString, int, QSize> cases[] = {
        {"one two three", 78, {78, line}},    {"one two three", 77, {42, 2 * line}},
        {"a overlong b", 20, {48, 3 * line}}, {"a\r\n\nb\tc", 99, {54, 3 * line}},
        {"          ", 60, {60, line}},
    };
    for (const auto& [text, width, extent] : cases)
        EXPECT_EQ(courier.WrappedExtent(text, width), extent) << text;
}

} // namespace
} // namespace tessaly
