/*
 * Prints data fields onto recorded pages and checks what was drawn, where the output ended and how
 * often the expression was evaluated. The fixture binds a field to a section that serves one
 * settable value; one helper stores a value and prints it on a new page, another asks for more of
 * the same row. Both keep the returned extent: positive for the last unit taken, negative when
 * text is left for a further page, zero when nothing was printed. Dropped duplicates and error
 * messages depend on the state of a print run, which the field's print initialisation starts
 * afresh.
 */
#include "engine/drawobjects/field.h"

#include "engine/drawobjects/object_fixtures.h"
#include "engine/drawobjects/text.h"
#include "engine/support/language.h"
#include "engine/support/texts/drawobjects.h"
#include "harness/page_records.h"
#include "harness/recording_prompts.h"
#include "platform/graphics/font_metrics.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tessaly::test {
namespace {

using testing::IsEmpty;

// The words all differ, as in "word0 word1 word2" for 3, so a lost, repeated or swapped one shows
// when printed pieces are compared with the whole.
QString NumberedWords(int count)
{
    QStringList words;
    for (int word = 0; word < count; ++word)
        words << "word" + QString::number(word);
    return words.join(u' ');
}

class FieldPrinting : public testing::Test {
protected:
    FieldPrinting()
    {
        // InitExpressions works from the expression text, so the text is set first; PrintInit then
        // begins the run.
        field.Expression = "Row.Value";
        field.InitExpressions(section);
        field.PrintInit();
    }

    /// One output of the band for a row with that value; answers what the field drew.
    QString Row(const Value& value, int pageLimit = 900)
    {
        section.value = value;
        sheet.NewPage();
        // A field that declines to print leaves 0 here, so the extent of an earlier row cannot be
        // mistaken for this one's.
        extent = field.Ok2Print() ? field.Print(sheet.Output(pageLimit)) : 0;
        return Drawn();
    }

    // The section's value is left as it was and the sheet is passed on as a reprint, which lets
    // the field go on with the text it still holds.
    QString NextPage(int pageLimit)
    {
        sheet.NewPage();
        extent = field.Ok2Print() ? field.Print(sheet.Reprint(pageLimit)) : 0;
        return Drawn();
    }

    // Text that was wrapped at blanks reads as it did before wrapping, because the pieces are
    // joined by one blank each.
    QString Drawn() const { return TextsOf(sheet.page).join(u' '); }
    int LineHeight() const { return FontMetrics(field.ToFont()).Height(); }

    OneValueScope section;
    Sheet sheet;
    // With its top at 20 and a height of 100, a box that keeps its size ends at 20 + 100 - 1 =
    // 119.
    tsField field{{10, 20}, {200, 100}};
    int extent = 0;
};

TEST_F(FieldPrinting, FormatsOneEvaluationWithItsPicture)
{
    field.Picture = "9,999.99";
    EXPECT_EQ(Row(1234.5), "1,234.50");
    EXPECT_EQ(extent, 119);

    // Measuring after the output reuses the value already fetched, so the count stays at one
    // evaluation for the row.
    field.Print(sheet.Measuring());
    EXPECT_EQ(section.evaluations, 1);

    sheet.NewPage();
    // A value handed in directly is drawn without asking the section, and here without the number
    // picture altering it.
    field.PrintValue(sheet.Output(), "Total");
    EXPECT_EQ(Drawn(), "Total");
    EXPECT_EQ(section.evaluations, 1);
}

TEST_F(FieldPrinting, TrailingBlanksDoNotKeepAValueFromTheRightEdge)
{
    field.Alignment = TextAlignment::Right;
    EXPECT_EQ(Row("abc      "), "abc");
    // The box ends at 10 + 200 = 210, and the text stops 3 units inside it, at 207. Counting the
    // six blanks would move the visible text well to the left.
    EXPECT_NEAR(RecordsOf<TextOutRecord>(sheet.page)[0].Bounds(field.ToFont()).right(), 207, 1);
}

TEST_F(FieldPrinting, ANegativeFontHeightPrintsAtItsSize)
{
    field.FontHeight = -20;
    Row("abc");
    EXPECT_EQ(RecordsOf<Font>(sheet.page).back().height, 20);
}

TEST_F(FieldPrinting, LeavesOutDuplicatesOnRequest)
{
    EXPECT_EQ(Row("A") + Row("A"), "AA");

    field.PrintDups = false;
    // The value printed last was also "A", so the first "A" of the list appearing below shows that
    // a new run does not compare with the one before.
    field.PrintInit();
    QStringList printed;
    // A value is compared with the one directly before it, so the final "A" prints again after
    // "B".
    for (const char* value : {"A", "A", "B", "B", "A"})
        printed << Row(value);
    EXPECT_EQ(printed, (QStringList{"A", "", "B", "", "A"}));
}

TEST_F(FieldPrinting, SaysSoWhenItHasNoValidExpression)
{
    // A block that fails while running prints as empty and raises no message, unlike an expression
    // that is not valid, which is checked further down.
    field.ExpBlk = FailingBlock();
    EXPECT_EQ(Row({}), "");
    EXPECT_THAT(Prompted().Shown(), IsEmpty());

    field.Expression = "?bad";
    // The call succeeds even for an invalid expression; the trouble shows as the invalid-value
    // text in print and as one error message.
    EXPECT_TRUE(field.InitExpressions(section));
    EXPECT_EQ(Row({}), tsLangString(Text::InvalidValue));
    ASSERT_EQ(Prompted().errors.size(), 1);
    EXPECT_TRUE(Prompted().errors[0].contains("not valid: ?bad"));
}

TEST_F(FieldPrinting, RichTextIsParsedOrRefused)
{
    field.RTFStream = true;
    EXPECT_EQ(Row(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs24 plain\b bold\par})"), "plain bold");
    EXPECT_EQ(Row("not rich"), tsLangString(Text::InvalidValue));
    // A value of nothing but blanks counts as empty rather than as damaged rich text.
    EXPECT_EQ(Row("     "), "");
}

TEST_F(FieldPrinting, RichTextThatCannotBeReadIsToldOnceInARunWithItsCause)
{
    field.RTFStream = true;
    // The 1001 inner groups and the outer one make 1002 levels, past the limit of 1000 that the
    // message names.
    const QString deep = R"({\rtf1 )" + QString(1001, u'{') + "x" + QString(1001, u'}') + "}";
    const QString unclosed = R"({\rtf1 {still open})";
    const QString invalid = tsLangString(Text::InvalidValue);
    for (int run = 0; run < 2; ++run) {
        field.PrintInit();
        // Five values are refused but two messages result: each cause is told at its first
        // occurrence, and plain text is refused without a message.
        for (const QString& value : {deep, unclosed, deep, unclosed, QString("plain, and not told")})
            EXPECT_EQ(Row(value), invalid);
        ASSERT_EQ(Prompted().errors.size(), 2) << "run " << run;
        EXPECT_TRUE(Prompted().errors[0].endsWith(
            tsLangString(Text::RichTextNestedTooDeeply).arg(1000).arg(invalid, "Row.Value")))
            << Prompted().errors[0];
        EXPECT_TRUE(Prompted().errors[1].endsWith(
            tsLangString(Text::RichTextDamaged).arg(3).arg(invalid, "Row.Value")))
            << Prompted().errors[1];
        // Clearing the list lets the second pass count from zero, which shows that PrintInit
        // allows both messages again.
        Prompted().errors.clear();
    }
    // With the outer group, 999 inner ones make exactly 1000 levels, the deepest nesting accepted.
    EXPECT_EQ(Row(R"({\rtf1 )" + QString(999, u'{') + "fits" + QString(999, u'}') + "}"), "fits");
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(FieldPrinting, RichTextWithoutItsFontsIsSetInTheFieldsFont)
{
    field.RTFStream = true;
    field.FontName = "Courier New";
    field.FontHeight = 30;
    // Printed ahead of the field, this leaves a font turned by 90 degrees in force on the page. A
    // field that did not set its own font would inherit it.
    tsText turned{{10, 300}, {200, 100}};
    turned.TextValue = "up";
    turned.FontRotation = 90;

    // The second value brings a font table and a size of its own, yet both are expected in the
    // field's Courier New at height 30.
    for (const char* value : {R"({\rtf1 no table})", R"({\rtf1{\fonttbl{\f0 Nameless;}}\f0\fs24 unnamed})"}) {
        sheet.NewPage();
        turned.Print(sheet.Output());
        section.value = QString(value);
        field.Print(sheet.Output());

        DrawingState state;
        for (const PageRecord& record : sheet.page.records) {
            // The records are replayed in order, so the state holds the font in force at the
            // moment each text is drawn.
            state.Apply(record);
            if (const auto* text = std::get_if<TextOutRecord>(&record); text && text->text != "up") {
                EXPECT_EQ(state.font, field.ToFont()) << text->text.toStdString();
            }
        }
    }
}

TEST_F(FieldPrinting, AFixedBoxDropsWhatDoesNotFit)
{
    const QString value = NumberedWords(200);
    const QString printed = Row(value);
    EXPECT_TRUE(value.startsWith(printed) && printed.size() < value.size());
    EXPECT_EQ(extent, 119);
    // What a fixed box cuts off is not kept for later, so asking for more of the row draws
    // nothing.
    EXPECT_EQ(NextPage(900), "");
    EXPECT_EQ(Row("next"), "next");
}

TEST_F(FieldPrinting, AShrinkingBoxEndsUnderItsTextByTheRightBorder)
{
    field.VertShrink = true;
    field._SetBorder({.right = {5}, .bottom = {1}});
    Row("one\r\ntwo");

    // With a right border of 5 and a bottom one of 1 the box closes 6 units past its lines; a
    // shrinking box without borders closes 3 past them.
    const int height = 2 * LineHeight() + 3 + 3;
    EXPECT_EQ(extent, 20 + height - 1);
    EXPECT_EQ(RecordsOf<TextRunMarker>(sheet.page)[0].height, height);
    EXPECT_EQ(RecordsOf<LineToRecord>(sheet.page)[0].point, QPoint(210, 20 + height));
    // Shrinking affects the output alone. The designed box is unchanged, and measuring still
    // answers its full bottom of 119.
    EXPECT_EQ(field.oBoundingBox, BoundingBox(10, 20, 200, 100));
    EXPECT_EQ(field.Print(sheet.Measuring()), 119);
}

TEST_F(FieldPrinting, ALongValueContinuesOverPagesWithNothingLostOrRepeated)
{
    constexpr int pageLimit = 200;
    const QString words = NumberedWords(300);
    field.VertShrink = true;
    for (const bool rich : {false, true}) {
        field.RTFStream = rich;
        // The count covers all pages of one value and has to end at 1: later pages use the value
        // fetched for the first, or a changed row could mix into the text.
        section.evaluations = 0;
        QStringList pages{
            Row(rich ? R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs20 )" + words + "}" : words, pageLimit)};
        // The bound on pages ends the loop if a field keeps reporting a remainder.
        while (extent < 0 && pages.size() < 100) {
            // The size of a negative extent is the last unit used on the page, which must stay
            // within the limit.
            EXPECT_LE(-extent, pageLimit);
            pages << NextPage(pageLimit);
        }
        EXPECT_GT(pages.size(), 3);
        EXPECT_EQ(pages.join(u' '), words);
        EXPECT_EQ(section.evaluations, 1);

        EXPECT_EQ(NextPage(pageLimit), "") << "another field of the band may need more pages";
        EXPECT_EQ(extent, 0);
    }
}

TEST_F(FieldPrinting, PendingTextNeverStandsInForTheNextRow)
{
    field.VertShrink = true;
    field.PrintDups = false;
    const QString words = NumberedWords(300);

    Row(words, 100);
    ASSERT_LT(extent, 0);
    // A new row drops the unfinished rest of the one before instead of printing it first.
    EXPECT_EQ(Row("next row", 100), "next row");

    Row(words, 100);
    // The value repeats one whose text was still unfinished. It counts as a duplicate, and the
    // pending rest does not appear in its place.
    EXPECT_EQ(Row(words, 100), "");
}

TEST_F(FieldPrinting, ANumberTooWideForItsBoxShowsAsterisksAcrossIt)
{
    // A box of one line, whose text has the room from 3 units inside its left edge to 3 inside its right,
    // both taken in.
    constexpr int room = 30 - 2 * 3 + 1;
    const FontMetrics metrics(field.ToFont());
    for (const bool shrinking : {false, true}) {
        field.VertShrink = shrinking;
        for (const auto& [value, picture] : {std::pair{Value(12345.0), "99,999"},
                                             {Value(10000.0), "99,999.99"},
                                             {Value(123456789.0), ""},
                                             {Value(-98765), "@( 99,999"}}) {
            // The height is one line plus 3 units of padding above and below, so a number has no
            // second line to wrap to.
            field.SetSize({30, LineHeight() + 6});
            field.Picture = picture;
            const QString drawn = Row(value);
            ASSERT_FALSE(drawn.isEmpty()) << picture;
            EXPECT_EQ(drawn, QString(drawn.size(), u'*')) << picture;
            // As many as fit, and no more.
            EXPECT_LE(std::round(metrics.Width(drawn)), room) << picture;
            EXPECT_GT(std::round(metrics.Width(drawn + u'*')), room) << picture;
            // One line, which a shrinking box closes under with its padding.
            const int bottom = 20 + LineHeight() + (shrinking ? 3 : 6) - 1;
            EXPECT_EQ(extent, bottom) << picture;
            // A resume position of -1 says that nothing is left, so the asterisks do not lead to a
            // further page.
            EXPECT_EQ(field.ResumePos(), -1) << picture;
            if (shrinking) {
                // The bottom foreseen for a shrinking box must match the one printed, also when
                // asterisks replace the number.
                EXPECT_EQ(field.ForeseenBottom(sheet.Output()), bottom) << picture;
            }
        }
    }

    // What fits is shown as it is, however its picture pads it, and a text is cut as before.
    field.VertShrink = false;
    field.Picture = "99,999";
    EXPECT_EQ(Row(5.0).trimmed(), "5");
    field.Picture = {};
    // Cutting a text leaves a readable beginning, whereas a cut number would read as a different
    // one.
    EXPECT_EQ(Row("abcdefghij"), "abc");
}

TEST_F(FieldPrinting, AFigureThatItsPictureSpacesKeepsTheLinesOfABoxThatHoldsItWhole)
{
    // Room for "123 456" on a line, so the figure takes two lines, broken only at its blanks.
    const int width = std::lround(FontMetrics(field.ToFont()).Width(QString("123 456"))) + 8;
    field.Picture = "999 999 999";
    struct Case {
        int lines;
        bool shrinking;
        int bottom; ///< of the box printed, 0 for one that shows asterisks
    };
    const Case cases[] = {
        {2, false, 20 + 2 * LineHeight() + 6 - 1},
        {3, false, 20 + 3 * LineHeight() + 6 - 1},
        {1, true, 20 + 2 * LineHeight() + 3 - 1},
        {1, false, 0},
    };
    for (const Case& box : cases) {
        field.VertShrink = box.shrinking;
        field.SetSize({width, box.lines * LineHeight() + 6});
        const QString drawn = Row(123456789.0);
        if (box.bottom == 0) {
            EXPECT_EQ(drawn, QString(drawn.size(), u'*'));
            continue;
        }
        EXPECT_EQ(drawn, "123 456 789") << box.lines;
        EXPECT_EQ(extent, box.bottom) << box.lines;
        EXPECT_EQ(field.ResumePos(), -1) << box.lines;
    }
    // Unless a word of it is broken: that is a part of it on each line.
    field.VertShrink = false;
    field.Picture = {};
    field.SetSize({width, 3 * LineHeight() + 6});
    // Without a picture the figure is a single word wider than the line. Breaking it would show
    // part of a number on each line, so asterisks appear even with three lines free.
    const QString drawn = Row(1234567.0);
    EXPECT_EQ(drawn, QString(drawn.size(), u'*'));
}

TEST_F(FieldPrinting, ABoxTooNarrowForACharacterGivesUp)
{
    field.VertShrink = true;
    // A width of 7 leaves 7 - 6 + 1 = 2 units for text, too few for a "W". The positive extent
    // matters: a negative one on each page would make a caller that continues pages run on without
    // end.
    field.SetWidth(7);
    Row("WWW", 100);
    EXPECT_GT(extent, 0);
}

} // namespace
} // namespace tessaly::test
