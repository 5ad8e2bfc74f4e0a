// Every row once, whole, on the paper and under nothing else, in shapes of layout that mix page headers with
// conditions, groups, columns and labels.

#include "engine/model/layout_fixture.h"
#include "engine/printing/ptr_device.h"

namespace tessaly::test {
namespace {

using enum BandType;

struct PaperLayout : LetterLayout {
    /// Rows 1 to 11 have room on no page below a page header that prints while the condition holds; row 12,
    /// whose group header prints for it alone, waits for the first page after them that has room for it.
    void ExpectTwelfthRowToLookAheadBelowAHeaderThatPrints(const char* condition)
    {
        tsSection& section = Letter("aaaaaaaaaaab", 700);
        Show(section, PageHeader, "'H'", 200).cPrintWhen = condition;
        Heading(section, "ROWS.KEY", 200).cPrintWhen = "ROWS.KEY == 'b'";
        QStringList pages;
        for (int row = 1; row <= 11; ++row)
            pages += QString("H %1 f").arg(row);
        EXPECT_EQ(Printed(), pages.join(" | ") + " | <0b f | 12 f");
    }
};

TEST_F(PaperLayout, AnOpeningWithoutRoomInTheLastColumnGoesOnToTheNextPage)
{
    tsSection& section = Letter("aaaaaaabb", 250);
    Columns(section, 3, false);
    Show(section, PageHeader, "'H'", 600).cPrintWhen = "PgNo() > 1";
    Heading(section, "ROWS.KEY", 200);
    // Before, the header of b went back to the first column, and rows 8 and 9 over rows 3 and 4.
    EXPECT_EQ(Placed(), "<0a@0,0 1@0,200 2@0,450 3@216,0 4@216,250 5@216,500 6@432,0 7@432,250 f@0,872 | "
                        "H@0,0 <0b@0,600 8@216,600 9@432,600 f@0,872");
}

TEST_F(PaperLayout, HeadersThatFillThePageLeaveTheRowThatFitsNowhereToTheNext)
{
    // Before, the row was placed below the edge of the sheet.
    tsSection& section = Letter("a", 500);
    Show(section, PageHeader, "'H'", 600);
    Heading(section, "ROWS.KEY", 200);
    Heading(section, "ROWS.KEY", 200);
    EXPECT_EQ(Placed(), "H@0,0 <0a@0,600 f@0,872 | H@0,0 <1a@0,600 1@0,800 f@0,872");
}

TEST_F(PaperLayout, AGrowingHeaderThatFillsThePageLeavesTheRowThatFitsNowhereToTheNext)
{
    // Its forty lines and the room below them reach past the footer's line.
    tsSection& section = Letter("a", 900);
    AddGroup(section, "Key", "ROWS.KEY", 0);
    ShowLines(section, GroupHeaderType(0), 40).nCanvasHeight = 300;
    section.CalcBandPosition();
    QStringList lines;
    for (int line = 1; line <= 40; ++line)
        lines += QString::number(line);
    // Before, the row was placed below the footer's line, as the header was measured without its lines.
    EXPECT_EQ(Printed(), lines.join(' ') + " f | 1 f");
}

/// Two labels a row below the headers of two groups, of which one repeats on every page.
struct RepeatedAcross {
    const char* name;
    const char* keys;
    int labelHeight;
    int footerHeight;
    const char* outerKey;
    int outerHeight;
    int innerHeight;
    /// The level of the header that repeats.
    int repeats;
    const char* placed;
};

void PrintTo(const RepeatedAcross& layout, std::ostream* out)
{
    *out << layout.name;
}

struct HeadersRepeatedAcross : LetterLayout, testing::WithParamInterface<RepeatedAcross> {};

TEST_P(HeadersRepeatedAcross, LabelsAcrossBeginBelowTheHeadersThatRepeatAtTheHeadOfThePage)
{
    const RepeatedAcross& layout = GetParam();
    tsSection& section = Letter(layout.keys, layout.labelHeight);
    Band(section, PageFooter).nCanvasHeight = layout.footerHeight;
    Columns(section, 2, true);
    Heading(section, layout.outerKey, layout.outerHeight).lPrintEveryPage = layout.repeats == 0;
    Heading(section, "ROWS.KEY", layout.innerHeight).lPrintEveryPage = layout.repeats == 1;
    section.CalcBandPosition();
    EXPECT_EQ(Placed(), QString(layout.placed));
}

// Before, the repeated header went on from the column where the last page ended: in the first layout the
// third row was placed below the sheet, in the second the header of b and its row, and in the third the
// header took a row of labels of its own, which left the second page to it alone.
INSTANTIATE_TEST_SUITE_P(
    PaperLayout, HeadersRepeatedAcross,
    testing::Values(RepeatedAcross{"EveryRowIsPrinted", "abb", 1000, 100, "ROWS.KEY", 200, 200, 1,
                                   "<0a@0,0 <1a@216,0 1@0,200 f@0,812 | <0b@0,0 <1b@216,0 2@0,200 f@0,812 | "
                                   "<1b@0,0 3@0,200 f@0,812"},
                    RepeatedAcross{"EveryHeaderIsPrintedWithItsRows", "ab", 1000, 100, "'1'", 200, 200, 0,
                                   "<0a@0,0 <1a@216,0 1@0,200 f@0,812 | <0b@0,0 <1b@0,200 2@216,200 f@0,812"},
                    RepeatedAcross{
                        "NoPageHoldsAHeaderAloneWhereTheNextRowHasRoom", "ab", 500, 40, "'1'", 100, 200, 0,
                        "<0a@0,0 <1a@216,0 1@0,200 f@0,872 | <0b@0,0 <1b@0,100 2@216,100 f@0,872"}),
    [](const testing::TestParamInfo<RepeatedAcross>& info) { return info.param.name; });

TEST_F(PaperLayout, ARepeatedHeaderAcrossIsPrintedOverNoLabel)
{
    tsSection& section = Letter("aaaa", 300);
    Columns(section, 2, true);
    Heading(section, "ROWS.KEY", 100).lPrintEveryPage = true;
    // Before, the first row of labels on the second page began over the header.
    EXPECT_EQ(Placed(), "<0a@0,0 1@216,0 2@0,300 3@216,300 f@0,872 | <0a@0,0 4@0,100 f@0,872");
}

TEST_F(PaperLayout, AnOuterBandAcrossThatIsTallerThanTheLabelBeginsTheNextRowBelowIt)
{
    tsSection& section = Letter("abc", 100);
    Columns(section, 2, true);
    Heading(section, "ROWS.KEY", 20);
    Show(section, GroupFooterType(0), "'>' + ROWS.KEY", 150);
    EXPECT_EQ(Placed(), "<0a@0,0 1@216,0 >a@0,100 <0b@216,100 2@0,250 >b@216,250 <0c@0,400 3@216,400 "
                        ">c@0,500 f@0,872");
}

TEST_F(PaperLayout, ALabelThatEjectsEndsItsPageAcrossAndItsColumnDown)
{
    tsSection& section = Letter("abcd", 100);
    Band(section, Body).cEjectWhen = "ROWS.NO == 1";
    for (const bool across : {true, false}) {
        Columns(section, 2, across);
        section.cColLabelName = "Format";
        // Before, the label after the one that ejects was printed beside it or below it.
        EXPECT_EQ(Placed(), across ? "1@0,0 f@0,872 | 2@0,0 3@216,0 4@0,100 f@0,872"
                                   : "1@0,0 2@216,0 3@216,100 4@216,200 f@0,872")
            << across;
    }
}

TEST_F(PaperLayout, AHeaderAcrossThatEjectsEndsThePageWhereItEndsAfterGoingOnOverThePage)
{
    tsSection& section = Letter("aa", 100);
    Columns(section, 2, true);
    AddGroup(section, "Key", "ROWS.KEY", 0);
    ShowLines(section, GroupHeaderType(0), 70).cEjectWhen = "ROWS.NO == 1";
    section.CalcBandPosition();
    QStringList lastLines;
    for (int line = 58; line <= 70; ++line)
        lastLines += QString("%1@0,%2").arg(line).arg((line - 58) * 15);
    const QStringList pages = Placed().split(" | ");
    ASSERT_EQ(pages.size(), 3) << pages.join(" | ");
    // Before, the rows were printed beside the header's last lines.
    EXPECT_EQ(pages[1], lastLines.join(' ') + " f@0,872");
    EXPECT_EQ(pages[2], "1@0,0 2@216,0 f@0,872");
}

TEST_F(PaperLayout, ASectionThatALabelAcrossTriggersPrintsBelowItsRowOfLabels)
{
    tsSection& section = Letter("ab", 100);
    Columns(section, 2, true);
    Show(Plain(AddTriggeredSection(section, Table("x", "ONE"), "ROWS.NO")), Body, "ONE.KEY + " + rowNo, 30);
    // Before, the child's row was printed over the label that it follows.
    EXPECT_EQ(Placed(), "1@0,0 x1@0,100 2@0,130 x2@0,230 f@0,872");
}

TEST_F(PaperLayout, LabelsAcrossMeasureTheOpeningOnTheRowOfLabelsWhereItsRowGoes)
{
    // The header of f ends a row of labels, and its row goes on the next.
    tsSection& section = Letter("aaabbbcccddeef", 100);
    Columns(section, 3, true);
    Heading(section, "ROWS.KEY", 20);
    Show(section, GroupFooterType(0), "'>'", 20);
    // Before, row 14 was printed from 800 to 900, over the footer.
    EXPECT_EQ(Placed(), "<0a@0,0 1@216,0 2@432,0 3@0,100 >@216,100 <0b@432,100 4@0,200 5@216,200 6@432,200 "
                        ">@0,300 <0c@216,300 7@432,300 8@0,400 9@216,400 >@432,400 <0d@0,500 10@216,500 "
                        "11@432,500 >@0,600 <0e@216,600 12@432,600 13@0,700 >@216,700 f@0,872 | "
                        "<0f@0,0 14@216,0 >@432,0 f@0,872");
}

TEST_F(PaperLayout, AnInnerHeaderGoesWithItsRowWhereOnlyTheOuterOneHasNoRoom)
{
    tsSection& section = Letter("aab", 700);
    Heading(section, "ROWS.KEY", 200);
    Heading(section, "ROWS.KEY", 80);
    // Before, both headers ended the page, and the row began the next below neither.
    EXPECT_EQ(Printed(), "<0a f | <1a 1 f | 2 f | <0b f | <1b 3 f");
}

TEST_F(PaperLayout, AnInnerHeaderAndItsRowWaitForTheNextPageWithRoomHoweverLongTheReportRuns)
{
    // Each row begins both groups. Only without the header do the inner header and the row fit on a page.
    tsSection& section = Letter("abcdefgh", 500);
    Show(section, PageHeader, "'H'", 200).cPrintWhen = "PgNo() % 2 == 0";
    Heading(section, "ROWS.KEY", 200);
    Heading(section, "ROWS.KEY", 200);
    QStringList pages{"<0a f", "H f", "<1a 1 f"};
    for (int row = 2; row <= 8; ++row) {
        const QChar key('a' + row - 1);
        pages += QString("H <0%1 f | <1%1 %2 f").arg(key).arg(row);
    }
    // Before, past the tenth page the row no longer waited, and ran into the footer below its header.
    EXPECT_EQ(Printed(), pages.join(" | "));
}

TEST_F(PaperLayout, TheInnermostHeaderGoesWithItsRowWhereOnlyItHasRoomWithIt)
{
    tsSection& section = Letter("a", 600);
    Heading(section, "ROWS.KEY", 100);
    Heading(section, "ROWS.KEY", 200);
    Heading(section, "ROWS.KEY", 100);
    EXPECT_EQ(Printed(), "<0a <1a f | <2a 1 f");
}

TEST_F(PaperLayout, AClosingBandWaitsForThePageThatHasRoomForItAfterTheLastRow)
{
    // The head of the page prints on every page for the last rows, and on every other page past them.
    tsSection& section = Section("baacabcccaa");
    section.aMargins = {1, 1, 10 - 93 / 96.0, 1};
    Show(section, PageFooter, "'f'", 21);
    Show(section, PageHeader, "'H'", 43).cPrintWhen = "PgNo() % 2 == 0 .or. ROWS.NO > 5";
    Heading(section, "ROWS.KEY < 'b'", 46);
    Show(section, Body, rowNo, 48).cEjectWhen = "ROWS.NO % 4 == 0";
    Columns(section, 2, false);
    Show(section, PostBody, "'post'", 32);
    // Before, the closing band ran into the footer of the page after row 11.
    EXPECT_EQ(Printed(),
              "<0b 1 f | H f | <0a 2 f | H f | 3 <0c f | H f | 4 <0a f | H f | 5 <0b f | H 6 7 f | "
              "H 8 9 f | H <0a 10 f | H 11 f | H f | post f");
}

/// Rows of 700 pixels below a page header of 200 that prints while its condition holds, which it does at
/// least up to page 11: row 1 has room on none of the pages that are foreseen.
struct ForeseenWithoutRoom {
    const char* name;
    const char* keys;
    const char* condition;
    /// Whether a group footer of 40 pixels follows each row.
    bool groupFooter;
    const char* placed;
};

void PrintTo(const ForeseenWithoutRoom& layout, std::ostream* out)
{
    *out << layout.name;
}

struct PagesForeseen : LetterLayout, testing::WithParamInterface<ForeseenWithoutRoom> {};

TEST_P(PagesForeseen, ABandThatHasNoRoomOnThePagesForeseenDoesNotWait)
{
    const ForeseenWithoutRoom& layout = GetParam();
    tsSection& section = Letter(layout.keys, 700);
    Show(section, PageHeader, "'H'", 200).cPrintWhen = layout.condition;
    if (layout.groupFooter) {
        AddGroup(section, "Key", "ROWS.KEY", 0);
        Show(section, GroupFooterType(0), "'>' + ROWS.KEY", 40);
    }
    EXPECT_EQ(Placed(), QString(layout.placed));
}

// Before, row 1 was printed into the footer, and a later row then waited for the page that had been found to
// have room for it: in the first layout row 2 waited ten pages for page 12, the first without the header; in
// the second it did so from the third page, as the footer came between; in the third row 2 fitted, and row 3
// then waited nine pages for page 12.
INSTANTIATE_TEST_SUITE_P(
    PaperLayout, PagesForeseen,
    testing::Values(
        ForeseenWithoutRoom{"ForTheNextRow", "ab", "PgNo() <= 11", false,
                            "H@0,0 1@0,200 f@0,872 | H@0,0 2@0,200 f@0,872"},
        ForeseenWithoutRoom{"AfterTheBandsBetween", "ab", "PgNo() <= 11", true,
                            "H@0,0 1@0,200 f@0,872 | H@0,0 >a@0,200 f@0,872 | H@0,0 2@0,200 f@0,872 | "
                            "H@0,0 >b@0,200 f@0,872"},
        ForeseenWithoutRoom{"AfterARowThatFitted", "abcd", "PgNo() <= 11 .and. ROWS.NO != 2", false,
                            "H@0,0 1@0,200 f@0,872 | 2@0,0 f@0,872 | H@0,0 3@0,200 f@0,872 | "
                            "H@0,0 4@0,200 f@0,872"}),
    [](const testing::TestParamInfo<ForeseenWithoutRoom>& info) { return info.param.name; });

TEST_F(PaperLayout, ABandThatHadNoRoomOnThePagesForeseenLooksAheadAgainPastThem)
{
    // Rows 1 to 11 have room on none of the pages with the header. Before, row 12 was printed into the
    // footer below the header of its group, though page 13 has room for it.
    ExpectTwelfthRowToLookAheadBelowAHeaderThatPrints("PgNo() <= 11");
}

TEST_F(PaperLayout, ABandThatHadRoomOnNoPageLooksAheadAgainBelowAShorterHead)
{
    // The header prints for rows 1 to 11, which have room on no page below it. Before, row 12 was printed
    // into the footer below the header of its group, though the page after has room for it.
    ExpectTwelfthRowToLookAheadBelowAHeaderThatPrints("ROWS.NO <= 11");
}

TEST_F(PaperLayout, AHeaderRepeatedAboveTheRowsOfAChildStillBeginsTheNextGroup)
{
    tsSection& section = Section("cbabbcb");
    section.aMargins = {1, 1, 10 - 530 / 96.0, 1};
    AddGroup(section, "Outer", "ROWS.KEY < 'b'", 0);
    Heading(section, "ROWS.KEY", 121);
    Show(section, GroupFooterType(1), "'>1'", 136);
    Heading(section, "ROWS.NO > 12", 133).lPrintEveryPage = true;
    Show(section, Body, rowNo, 209).cPrintWhen = "ROWS.NO % 3 != 0";
    Show(Plain(AddTriggeredSection(section, Table("xx", "ONE"), "ROWS.KEY")), Body, "'c' + " + rowNo, 131);
    // Before, the header that repeated above the rows of the child after row 6, which does not print, was
    // taken for the header of row 7's group, and printed above the outer one.
    EXPECT_EQ(Printed(),
              "<1c <2c 1 | <2c c1 c1 | >1 | <1b <2b 2 | <2b c2 c2 | >1 c3 c3 | <1b <2b 4 | <2b 5 c5 | "
              "<2b c5 >1 | <2c c6 c6 | <1b <2b 7 | <2b c7 c7 | >1");
}

TEST_F(PaperLayout, AHeaderThatGoesOnOverPagesEndsWhereThePageLeavesOutItsRow)
{
    tsSection& section = Letter("a", 100);
    Band(section, Body).cPrintWhen = "PgNo() == 1";
    AddGroup(section, "Key", "ROWS.KEY", 0);
    ShowLines(section, GroupHeaderType(0), 60);
    QStringList lines;
    for (int line = 1; line <= 60; ++line)
        lines += QString::number(line) + (line == 57 ? " f |" : "");
    // Before, the lines after the first page were lost.
    EXPECT_EQ(Printed(), lines.join(' ') + " f");
}

TEST_F(PaperLayout, AHeaderThatWouldLeaveNoRoomBelowItDoesNotRepeat)
{
    // With the header at the head of the second page, the row would have begun on the footer's line.
    tsSection& section = Letter("ab", 300);
    Show(section, PageHeader, "'H'", 200).cPrintWhen = "PgNo() <= 2";
    Heading(section, "'1'", 672).lPrintEveryPage = true;
    EXPECT_EQ(Placed(), "H@0,0 <0a@0,200 f@0,872 | H@0,0 1@0,200 2@0,500 f@0,872");
}

TEST_F(PaperLayout, AHeaderThatFillsMoreThanAPageIsNotRepeatedAboveTheFooterOfItsGroup)
{
    // Repeated above the footer that it had left no room for, the header filled every page, and the run
    // never ended.
    tsSection& section = Letter("ab", 100);
    AddGroup(section, "Key", "ROWS.KEY", 0);
    ShowLines(section, GroupHeaderType(0), 60).lPrintEveryPage = true;
    Show(section, GroupFooterType(0), "'>' + ROWS.KEY", 750);
    report.oPrinter->SetPageNums(true);
    report.oPrinter->SetFromPage(1);
    report.oPrinter->SetToPage(20);
    const auto lines = [](int first, int last) {
        QStringList numbers;
        for (int line = first; line <= last; ++line)
            numbers += QString::number(line);
        return numbers.join(' ');
    };
    // The header of b, which has room on no page, goes on below the footer of a as it comes.
    EXPECT_EQ(Printed(), QString("%1 f | 58 59 60 1 f | >a %2 f | %3 f | 2 >b f")
                             .arg(lines(1, 57), lines(1, 7), lines(8, 60)));
}

TEST_F(PaperLayout, InColumnsDownWithALabelFormatAnOpeningIsMeasuredAtTheLabelPitch)
{
    // Each band down takes a label of 250 pixels: below the page header the header of a ends at 750 and its
    // row at 1000, past the footer's line in either column; the second page has room for all three bands.
    tsSection& section = Letter("aa", 250);
    Columns(section, 2, false);
    section.cColLabelName = "Format";
    Show(section, PageHeader, "'H'", 500).cPrintWhen = "PgNo() == 1";
    Heading(section, "ROWS.KEY", 20);
    EXPECT_EQ(Placed(), "H@0,0 f@0,872 | <0a@0,0 1@0,250 2@0,500 f@0,872");
}

TEST_F(PaperLayout, InColumnsDownWithALabelFormatTheHeadOfAPageIsForeseenAtTheLabelPitch)
{
    // The header that repeats takes a label of 600 pixels at the head of each page, and leaves a row room on
    // none. On the first page the header and its row fit in no column, and the row goes in the next one;
    // rows 2 and 3 are printed where they stand, and neither waits on a page of the header alone.
    tsSection& section = Letter("aaa", 600);
    Columns(section, 2, false);
    section.cColLabelName = "Format";
    Heading(section, "ROWS.KEY", 20).lPrintEveryPage = true;
    EXPECT_EQ(Placed(), "<0a@0,0 1@216,0 f@0,872 | <0a@0,0 2@0,600 3@216,600 f@0,872");
}

TEST_F(PaperLayout, InColumnsDownWithALabelFormatABandThatGrowsPastItsLabelTakesTheLabelsThatItCovers)
{
    // Labels of 100 pixels: the body of row 1 grows to 8 lines, 120 pixels, and row 2 begins the third label
    // rather than print over its last lines.
    tsSection& section = Letter("ab", 100);
    Columns(section, 2, false);
    section.cColLabelName = "Format";
    tsBand& body = Band(section, Body);
    body.lFixedSize = false;
    body.aObjList.clear();
    QStringList lines;
    for (int line = 1; line <= 8; ++line)
        lines += QString("%1 + '.%2'").arg(rowNo).arg(line);
    AddField(body, QString("iif(ROWS.NO == 1, %1, %2)").arg(lines.join("+Chr(13)+Chr(10)+"), rowNo),
             {0, 0, 90, 20})
        .VertShrink = true;
    EXPECT_EQ(Placed(),
              "1.1@0,0 1.2@0,15 1.3@0,30 1.4@0,45 1.5@0,60 1.6@0,75 1.7@0,90 1.8@0,105 2@0,200 f@0,872");
}

TEST_F(PaperLayout, InColumnsDownWithALabelFormatAHeaderTallerThanItsLabelIsForeseenWhereItHasRoom)
{
    // The outer header of 400 pixels takes a label of 250 but has no room for itself below the page header of
    // 500, and so does not repeat there: the row, which has no room below its headers, has room on the second
    // page below the page header alone.
    tsSection& section = Letter("a", 250);
    Columns(section, 2, false);
    section.cColLabelName = "Format";
    Show(section, PageHeader, "'H'", 500);
    Heading(section, "ROWS.KEY < 'b'", 400).lPrintEveryPage = true;
    Heading(section, "ROWS.KEY", 150);
    EXPECT_EQ(Placed(), "H@0,0 <0a@0,500 <1a@216,500 f@0,872 | H@0,0 1@0,500 f@0,872");
}

TEST_F(PaperLayout, AHeaderAcrossThatEjectsWaitsForThePageThatHasRoomForIt)
{
    // The row is taller than the page. The inner header ends its page, so the row is not beside it: below
    // the outer headers it has no room, and it waits for the next page, which has.
    tsSection& section = Letter("a", 1000);
    Columns(section, 2, true);
    Show(section, PageHeader, "'H'", 500).cPrintWhen = "PgNo() == 1";
    Heading(section, "ROWS.KEY", 100);
    Heading(section, "ROWS.KEY", 100);
    Heading(section, "ROWS.KEY", 300).cEjectWhen = "ROWS.NO == 1";
    EXPECT_EQ(Placed(), "H@0,0 <0a@0,500 <1a@216,500 f@0,872 | <2a@0,0 f@0,872 | 1@0,0 f@0,872");
}

} // namespace
} // namespace tessaly::test
