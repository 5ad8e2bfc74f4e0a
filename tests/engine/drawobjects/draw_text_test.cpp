#include "engine/drawobjects/text/draw_text.h"

#include "engine/drawobjects/rtf/rtf.h"
#include "engine/printing/gdi_object_cache.h"
#include "harness/page_records.h"
#include "platform/graphics/device_context.h"

#include <gmock/gmock.h>

namespace tessaly {
namespace {

// In this font every character is 12 units wide, a line is 23 high, and its descent is 6.
const Font Typewriter{"Courier New", 20};
constexpr int Char = 12;
constexpr int LineHeight = 23;
constexpr int Descent = 6;

constexpr int Left = 100;
constexpr int Top = 200;

class TextLayoutTest : public testing::Test {
protected:
    /// A box that holds so many characters and lines.
    DrawTextRecord Box(int characters, int lines = 100)
    {
        context.Restart();
        cache = {};
        return {{}, 1, Left, Top, Left + characters * Char - 1, Top + lines * LineHeight, &context, &cache};
    }

    DrawTextRecord Draw(const QString& text, DrawTextRecord record, int alignment = 0, int escapement = 0)
    {
        Font font = Typewriter;
        font.escapement = escapement;
        const PlainTextFormat format(font, Colors::Black, alignment);
        format.Attach(record);
        record.pszText = text;
        tsDrawText(record);
        return record;
    }

    /// The body is set in the same typewriter font.
    DrawTextRecord DrawRich(const QString& body, DrawTextRecord record)
    {
        RTF rtf;
        EXPECT_TRUE(rtf.LoadRTFFromDynaString(
            QString(R"({\rtf1{\fonttbl{\f0\fmodern Courier New;}}\fs30 )" + body + '}')));
        rtf.Attach(record);
        tsDrawText(record);
        return record;
    }

    /// Where each piece starts, from the box's corner.
    QList<QPoint> Origins() const
    {
        QList<QPoint> origins;
        for (const TextOutRecord& text : test::RecordsOf<TextOutRecord>(page))
            origins.append(text.origin.toPoint() - QPoint(Left, Top));
        return origins;
    }

    static int Baseline(int line) { return line * LineHeight - Descent; }

    RecordedPage page;
    DeviceContext context{page};
    GDIObjectCache cache;
};

TEST_F(TextLayoutTest, BreaksLines)
{
    const std::tuple<QString, QStringList, int> cases[] = {
        {"", {}, 0},
        {"one two three", {"one two", "three"}, 2},
        {"seven77  next", {"seven77", "next"}, 2},
        {"  a b", {"  a b"}, 1},
        {"a\r\nb\n\rc\r", {"a", "b", "c"}, 4},
        {"end\t", {"end"}, 1},
        {"end ", {"end "}, 1},
        {"a overlongwordsplit b", {"a", "overlon", "gwordsp", "lit b"}, 4},
        // A tab reaches 8 characters, past the box: it keeps a line of its own.
        {"first\tsecond", {"first", "second"}, 3},
        {"\toverlongword", {"overlon", "gword"}, 3},
    };
    for (const auto& [text, lines, count] : cases) {
        const DrawTextRecord done = Draw(text, Box(7));
        EXPECT_EQ(test::TextsOf(page), lines) << text;
        EXPECT_EQ(done.nLineY, Top + count * LineHeight) << text;
        EXPECT_EQ(done.nPosition, text.size() + 1) << text;
    }
}

TEST_F(TextLayoutTest, PaddingGivesWayToAFigureThatWouldOtherwiseVanish)
{
    Draw("     1,234.50", Box(9, 1), ParaAlignment::Right);
    EXPECT_THAT(Origins(), testing::ElementsAre(QPoint(Char - 1, Baseline(1))));

    Draw("     1,234.50", Box(9, 2));
    EXPECT_THAT(Origins(), testing::ElementsAre(QPoint(0, Baseline(2)))) << "there is room below";

    Draw("     1,234.50", Box(7, 1));
    EXPECT_THAT(Origins(), testing::IsEmpty()) << "a part of it would read as another figure";
}

TEST_F(TextLayoutTest, StopsAtTheBottomButNeverBeforeTheFirstLine)
{
    EXPECT_EQ(Draw("aaa bbb ccc", Box(3, 2)).nPosition, 9);
    EXPECT_EQ(Draw("aaa bbb ccc", Box(3, -1)).nPosition, 5);
    EXPECT_EQ(test::TextsOf(page), QStringList{"aaa"});

    for (const int characters : {0, -5}) {
        const DrawTextRecord stuck = Draw("aaa", Box(characters, 3));
        EXPECT_EQ(stuck.nPosition, 1);
        EXPECT_EQ(stuck.nLineY, Top + 3 * LineHeight);
    }
}

TEST_F(TextLayoutTest, ContinuesWithoutLosingOrRepeatingACharacter)
{
    QString text;
    for (int word = 0; word < 300; ++word)
        text += QString::number(word) + QString(word % 50 == 7 ? 700 : word % 9, u'x') + " \t\n  "[word % 5];

    QString printed;
    for (int position = 1; position <= text.size();) {
        DrawTextRecord box = Box(30, 4);
        box.nPosition = position;
        box.lDrawText = false;
        const DrawTextRecord measured = Draw(text, box);
        ASSERT_THAT(test::TextsOf(page), testing::IsEmpty());
        box.lDrawText = true;
        const DrawTextRecord drawn = Draw(text, box);
        ASSERT_GT(drawn.nPosition, position);
        ASSERT_EQ(std::pair(drawn.nPosition, drawn.nLineY), std::pair(measured.nPosition, measured.nLineY));
        printed += test::TextsOf(page).join(QString());
        position = drawn.nPosition;
    }
    EXPECT_EQ(printed.remove(u' '), text.simplified().remove(u' '));
}

TEST_F(TextLayoutTest, ClippingKeepsWordsWholeAndHasNoBottom)
{
    DrawTextRecord box = Box(4, 1);
    box.lClipText = true;
    EXPECT_TRUE(Draw("\toverlong word three", box).IsFinished());
    EXPECT_EQ(test::TextsOf(page), QStringList({"overlong", "word", "three"}));
    EXPECT_EQ(test::RecordsOf<ClipRecord>(page).front().clip,
              (Edges{Left, Top, Left + 48, Top + LineHeight + 1}));
    EXPECT_FALSE(context.State().clip);
}

TEST_F(TextLayoutTest, PlacesLinesByAlignmentAndTurn)
{
    constexpr int right = 10 * Char - 1;
    constexpr int bottom = 5 * LineHeight;
    constexpr int upsideDown[] = {bottom - LineHeight + Descent, bottom - 2 * LineHeight + Descent};
    const std::tuple<int, int, QList<QPoint>> cases[] = {
        {0, 0, {{0, Baseline(1)}, {0, Baseline(2)}}},
        {1, 0, {{3 * Char, Baseline(1)}, {4 * Char, Baseline(2)}}},
        {2, 0, {{right - 4 * Char, Baseline(1)}, {right - 2 * Char, Baseline(2)}}},
        {4, 0, {{0, Baseline(1)}, {0, Baseline(2)}}},
        {2, 900, {{LineHeight, bottom}, {2 * LineHeight, bottom}}},
        {1, 2700, {{LineHeight, Descent}, {0, Descent}}},
        {4, 1800, {{right, upsideDown[0]}, {right, upsideDown[1]}}},
        {1, 1800, {{right - 3 * Char, upsideDown[0]}, {right - 4 * Char, upsideDown[1]}}},
        {2, 1800, {{4 * Char, upsideDown[0]}, {2 * Char, upsideDown[1]}}},
    };
    for (const auto& [alignment, escapement, origins] : cases) {
        Draw("four\nto", Box(10, 5), alignment, escapement);
        EXPECT_EQ(Origins(), origins) << alignment << " at " << escapement;
    }
}

TEST_F(TextLayoutTest, JustifiesAllButTheLastLineOfAParagraph)
{
    Draw("a  bb c unbroken x y\nz z", Box(10), ParaAlignment::Justify);
    const auto lines = test::RecordsOf<TextOutRecord>(page);
    ASSERT_EQ(test::TextsOf(page), QStringList({"a  bb c", "unbroken x", "y", "z z"}));
    EXPECT_NEAR(lines[0].spaceExtra, Char, 0.1);
    EXPECT_NEAR(lines[0].Bounds(Typewriter).right(), Left + 10 * Char, 0.01);
    EXPECT_EQ(lines[3].spaceExtra, 0);
}

TEST_F(TextLayoutTest, TabsStepToTheirStops)
{
    const auto columns = [this] {
        QList<int> xs;
        for (const QPoint origin : Origins())
            xs.append(origin.x());
        return xs;
    };
    Draw("a\tb\t\tc", Box(40));
    EXPECT_EQ(columns(), QList({0, 8 * Char, 24 * Char}));
    DrawRich(R"(\pard a\tab bbbbb\tab c\par)", Box(40));
    EXPECT_EQ(columns(), QList({0, 48, 144}));
    DrawRich(R"(\pard\tx3000 a\tab b\tab c\tab d\par)", Box(40));
    EXPECT_EQ(columns(), QList({0, 48, 200, 212}));

    Draw("a\tb", Box(40, 10), 0, 900);
    EXPECT_EQ(Origins().back() - Origins().front(), QPoint(0, -8 * Char));
}

TEST_F(TextLayoutTest, ATabWithoutStopsTakesTheRoomThatItIsDrawnWith)
{
    // Measured as one character, tabs kept words on lines that were drawn past the box and clipped away.
    QStringList cells;
    for (int cell = 0; cell < 30; ++cell)
        cells.append(QString("c%1").arg(cell, 2, 10, QChar(u'0')));
    const QString tabbed = cells.join(u'\t');
    const QString spread =
        "start" + QString(20, u'\t') + "middle words here and more" + QString(20, u'\t') + "end";
    const auto drawnInside = [this](const QString& text) {
        QStringList words;
        for (const TextOutRecord& piece : test::RecordsOf<TextOutRecord>(page)) {
            EXPECT_LE(piece.origin.x() - Left + Char * piece.text.size(), 40 * Char)
                << piece.text << " of " << text;
            words.append(piece.text.split(u' ', Qt::SkipEmptyParts));
        }
        return words.join(u' ');
    };
    for (const QString& text : {tabbed, spread}) {
        const DrawTextRecord done = Draw(text, Box(40));
        EXPECT_EQ(done.nPosition, text.size() + 1);
        EXPECT_EQ(drawnInside(text), QString(text).replace(u'\t', u' ').simplified());
    }
    DrawRich(R"(\pard head\par )" + QString(tabbed).replace("\t", R"(\tab )"), Box(40));
    EXPECT_EQ(drawnInside(tabbed), "head " + cells.join(u' '));
}

TEST_F(TextLayoutTest, ACentredOrRightAlignedLineWithTabsIsDrawnAsWideAsItWasMeasured)
{
    // "ab", a tab to 8 characters and "cd" measure 10; stops counted from where such a line starts instead
    // drew "cd" past the box.
    for (const auto& [alignment, characters] :
         {std::pair{ParaAlignment::Right, 17}, {ParaAlignment::Center, 24}}) {
        Draw("ab\tcd", Box(characters), alignment);
        const QList<QPoint> origins = Origins();
        ASSERT_EQ(origins.size(), 2) << alignment;
        EXPECT_EQ(origins[1].x() - origins[0].x(), 8 * Char) << alignment;
        EXPECT_LE(origins[1].x() + 2 * Char, characters * Char) << alignment;
    }
}

TEST_F(TextLayoutTest, IndentsEachParagraphByItsOwnRecord)
{
    DrawRich(R"(\pard\li720\fi-360\ri360 aaaaa bb ccc\par\pard\qr\ri360 d\par e)", Box(10));
    EXPECT_EQ(test::TextsOf(page), QStringList({"aaaaa", "bb", "ccc", "d", "e"}));
    EXPECT_EQ(
        Origins(),
        QList<QPoint>(
            {{24, Baseline(1)}, {48, Baseline(2)}, {48, Baseline(3)}, {83, Baseline(4)}, {83, Baseline(5)}}));
}

TEST_F(TextLayoutTest, RunsShareTheBaselineOfTheTallest)
{
    DrawRich(R"({\colortbl;\red255;}ab{\fs60\cf1 C}d\line e)", Box(20));
    EXPECT_EQ(Origins(), QList<QPoint>({{0, 33}, {2 * Char, 33}, {4 * Char, 33}, {0, 45 + Baseline(1)}}));

    DrawingState state;
    for (const PageRecord& record : page.records) {
        state.Apply(record);
        if (const auto* text = std::get_if<TextOutRecord>(&record)) {
            EXPECT_EQ(state.font.height, text->text == "C" ? 40 : 20);
            EXPECT_EQ(state.textColor.Red, text->text == "C" ? 255 : 0);
        }
    }
}

} // namespace
} // namespace tessaly
