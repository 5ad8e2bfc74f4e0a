#include "engine/drawobjects/rtf/rtf.h"

#include "harness/rtf_sources.h"
#include "harness/scratch.h"

#include <gmock/gmock.h>

namespace tessaly {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

RtfDocument Body(const QString& body)
{
    RtfDocument document = ParseRtf(QString(R"({\rtf1 )" + body + '}'));
    EXPECT_EQ(document.error, RtfError::None) << body;
    return document;
}

TEST(Rtf, KeepsTheTextAndDropsTheRest)
{
    const std::pair<QString, QString> cases[] = {
        {"Hel\r\nlo", "Hello"},
        {R"(a\tab b\par c\line\rquote\{\}\\)", "a\tb\nc\n'{}\\"},
        {R"(caf\'e9 \'80\'C4)", "café €Ä"},
        {R"(a{\*\unknown b{c}}{\comment d\'zz}{\*\b e}\unknown-12 f)", "aef"},
        {"a\\\nb\\~c", "abc"},
        {R"({\pict\bin3 }\}}a\bin2 {\b\bin0 c)", "a{\\bc"},
        {"Привет", "Привет"},
    };
    for (const auto& [body, text] : cases)
        EXPECT_EQ(Body(body).text, text) << body;
}

TEST(Rtf, ReadsTheTables)
{
    const RtfDocument document =
        Body(R"({\fonttbl{\f0\fswiss Arial;}{\f7\fnil\fcharset0\fprq2 )" + QString(40, u'x') +
             R"(;}{\f8 Nameless;}}{\colortbl;\red255\green0\blue256;})");
    EXPECT_THAT(document.fonts,
                ElementsAre(FieldsAre(0, 32, 0, 0, "Arial"), FieldsAre(7, 96, 0, 2, QString(31, u'x'))));
    EXPECT_THAT(document.colors, ElementsAre(Colors::Black, Color{255, 0, 0}, Colors::Black));
}

TEST(Rtf, StartsARunWhereTheFormatChanges)
{
    const auto runs = Body(R"(\deff3 a\i b\i0\fs24 c\B d\b1 e{\b256\ul\cf2 f}g\plain h)").runs;
    const auto run = [](int firstChar, int font, int size, bool bold, bool underline, int color) {
        return FieldsAre(font, bold, false, underline, false, size, color, firstChar, 0, 0);
    };
    EXPECT_THAT(runs, ElementsAre(run(1, 0, 0, false, false, 0), run(3, 0, 24, false, false, 0),
                                  run(4, 0, 24, true, false, 0), run(6, 0, 24, false, true, 2),
                                  run(7, 0, 24, true, false, 0), run(8, 3, 22, false, false, 0)));
}

TEST(Rtf, ClosesAParagraphAtEachMark)
{
    EXPECT_THAT(Body("no mark").paragraphs, IsEmpty());

    const auto paragraphs = Body(R"(\li-360\ri-1\fi-360 a\par\deftab500\pard\qj\li90\tx900 b\par c\par )" +
                                 QString(R"(\tx1)").repeated(21) + R"(\par rest)")
                                .paragraphs;
    const auto tabs = [](int first, int second) {
        return testing::Truly([=](const auto& stops) { return stops[0] == first && stops[1] == second; });
    };
    EXPECT_THAT(paragraphs, ElementsAre(FieldsAre(0, 0, -360, 0, tabs(0, 0), 1, 0, 2),
                                        FieldsAre(90, 0, 0, 4, tabs(500, 900), 2, 3, 4),
                                        FieldsAre(90, 0, 0, 4, tabs(500, 900), 1, 5, 6),
                                        FieldsAre(90, 0, 0, 4, tabs(1, 1), 19, 7, 7)));
}

TEST(Rtf, DecodesEachRunInItsFontsCharacterSet)
{
    const RtfDocument document = Body(R"({\fonttbl{\f0\fnil A;}{\f1\fcharset204 B;}{\f2\fcharset128 C;})"
                                      R"({\f3\fcharset2 Symbol;}{\f4\fcharset177 D;}}\fs20 )"
                                      R"(\'e4\f1\'e4\f2\'93\'fa\'95\\\par\f3\'b7 \f4\'e0\f2\'93)");
    EXPECT_EQ(document.text, "äд日表\n\uF0B7 א“");
    EXPECT_EQ(document.paragraphs.front().nLastChar, 5);
    EXPECT_EQ(document.runs[3].nFirstChar, 6);
}

TEST(Rtf, NamesWhatIsWrong)
{
    const std::pair<QString, RtfError> cases[] = {
        {R"({\rtf a}})", RtfError::UnmatchedClosingBrace},
        {R"({\rtf {a})", RtfError::UnclosedGroup},
        {R"({\rtf \'zz})", RtfError::UnclosedGroup},
        {R"({\rtf \bin99999999999 })", RtfError::UnclosedGroup},
        {R"({\rtf)" + QString(100'000, u'{'), RtfError::NestedTooDeeply},
        {R"({\rtf)" + QString(1000, u'{') + QString(1001, u'}'), RtfError::NestedTooDeeply},
        {R"({\rtf}\'zz)", RtfError::BadHexDigit},
        {R"({\rtf}\fs2)", RtfError::UnexpectedEnd},
        {R"({\rtf}\)", RtfError::UnexpectedEnd},
    };
    for (const auto& [source, error] : cases) {
        RTF rtf;
        EXPECT_FALSE(rtf.LoadRTFFromDynaString(source)) << source.left(30);
        EXPECT_EQ(rtf.Error(), error) << source.left(30);
        EXPECT_EQ(rtf.TextBufferLength(), -1);
    }
}

TEST(Rtf, ReadsAndUsesAVeryLargeFontTable)
{
    // Each font is defined, named and used once; looking them up one by one took minutes. How the time grows
    // with the table is measured by the benchmark ParseFontTable.
    constexpr int fontCount = 60'000;
    const QString source = test::RtfUsingEachFontOnce(fontCount);

    const RtfDocument document = ParseRtf(source);
    ASSERT_EQ(document.fonts.size(), std::size_t{fontCount});
    EXPECT_EQ(document.fonts.back().szFaceName, "Face59999");
    EXPECT_EQ(document.runs.size(), std::size_t{fontCount});
    EXPECT_EQ(document.text, QString(fontCount, u'x'));

    EXPECT_EQ(Body(QString(999, u'{') + "deep" + QString(999, u'}')).text, "deep");
}

TEST(Rtf, OnlyATextMustAnnounceItself)
{
    const test::ScratchDirectory folder;
    RTF rtf;
    EXPECT_TRUE(rtf.LoadRTFFromFile(folder.Write("note.rtf", "{caf\xe9}")));
    EXPECT_FALSE(rtf.LoadRTFFromDynaString(uR"({\RTF1 a})"));
    EXPECT_FALSE(rtf.LoadRTFFromFile(folder.Path("missing.rtf")));
    EXPECT_EQ(rtf.TextBuffer(), "café");
}

} // namespace
} // namespace tessaly
