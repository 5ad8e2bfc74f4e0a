// Group headers that begin their groups go with the first row below them, outer before inner, and headers
// repeat only above rows of their groups.

#include "engine/model/fixed_names.h"
#include "engine/model/layout_fixture.h"

namespace tessaly::test {
namespace {

using enum BandType;

struct Openings : LetterLayout {
    /// Two columns down below a page header of 600 pixels on the first twelve pages, and the headers of two
    /// groups by the key, of which the outer one repeats on every page.
    tsSection& ColumnsBelowALongHead(const QString& keys, int bodyHeight, int outerHeight, int innerHeight)
    {
        tsSection& section = Letter(keys, bodyHeight);
        Columns(section, 2, false);
        Show(section, BandType::PageHeader, "'H'", 600).cPrintWhen = "PgNo() <= 12";
        Heading(section, "ROWS.KEY", outerHeight).lPrintEveryPage = true;
        Heading(section, "ROWS.KEY", innerHeight);
        return section;
    }
};

TEST_F(Openings, AHeaderOnAPageOfHeadersAloneWaitsWithItsRowForAPageWithRoom)
{
    tsSection& section = Letter("ab", 300);
    Show(section, PageHeader, "'H'", 600).cPrintWhen = "PgNo() == 1";
    Heading(section);
    EXPECT_EQ(Printed(), "H f | <0a 1 <0b 2 f");
}

TEST_F(Openings, ARowThatFitsOnNoPageIsForcedBelowItsHeader)
{
    tsSection& section = Letter("ab", 1000);
    Show(section, PageHeader, "'H'", 100);
    Heading(section);
    EXPECT_EQ(Printed(), "H <0a 1 f | H <0b 2 f");
}

TEST_F(Openings, AHeaderThatGrowsIsMeasuredAsItWillPrint)
{
    tsSection& section = Letter("aaaaaabb", 100);
    tsBand& header = Heading(section);
    header.lFixedSize = false;
    auto& field = static_cast<tsField&>(*header.aObjList.front());
    field.Expression = "'<' + ROWS.KEY + iif(ROWS.KEY == 'b', Replicate(Chr(13) + Chr(10) + '-', 9), '')";
    field.VertShrink = true;
    const QString lines = QString(" -").repeated(9);
    EXPECT_EQ(Printed(), "<a 1 2 3 4 5 6 f | <b" + lines + " 7 8 f");
}

TEST_F(Openings, InColumnsAHeaderThatFitsWithItsRowInNoColumnLeavesNoColumnEmpty)
{
    tsSection& section = Letter("aabbccdd", 900);
    section.nColCount = 4;
    section.nColWidth = 1.5;
    section.nColHGap = 0.25;
    section.cColLabelName = USERDEFINED_REPORT();
    Heading(section, "ROWS.KEY", 20);
    EXPECT_EQ(Placed(),
              "<0a@0,0 1@168,0 2@336,0 <0b@504,0 f@0,872 | 3@0,0 4@168,0 <0c@336,0 5@504,0 f@0,872 | "
              "6@0,0 <0d@168,0 7@336,0 8@504,0 f@0,872");
}

TEST_F(Openings, InColumnsAHeaderThatGrowsIsMeasuredAtTheTopOfTheNextColumn)
{
    // Below the first column the header of b would have room for none of its lines. At the top of the next
    // one it leaves no room for its row, which begins the column after it.
    tsSection& section = Letter("aaab", 260);
    Columns(section, 3, false);
    Heading(section, "ROWS.KEY < 'b'");
    tsBand& header = Heading(section);
    header.lFixedSize = false;
    auto& field = static_cast<tsField&>(*header.aObjList.front());
    field.Expression = "'<' + ROWS.KEY + iif(ROWS.KEY == 'b', Replicate(Chr(13) + Chr(10) + '-', 40), '')";
    field.VertShrink = true;
    const QString placed = Placed();
    EXPECT_TRUE(placed.startsWith("<0a@0,0 <a@0,40 1@0,78 2@0,338 3@0,598 <0b@216,0 <b@216,40")) << placed;
    EXPECT_TRUE(placed.endsWith("-@216,640 4@432,0 f@0,872")) << placed;
}

TEST_F(Openings, ATextThatHasNoRoomForItsFirstLineBelowItsRowsHeaderBeginsOnTheNextPage)
{
    // The row has room on no page and goes below its header; its text would begin below the footer's line.
    tsSection& section = Letter("a", 100);
    Show(section, PageHeader, "'H'", 800);
    Heading(section);
    tsBand& body = Band(section, Body);
    body.lFixedSize = false;
    tsField& lines = AddField(body, "'-1' + Chr(13) + Chr(10) + '-2'", {0, 20, 90, 15});
    lines.VertShrink = true;
    EXPECT_EQ(Placed(), "H@0,0 <0a@0,800 1@0,840 f@0,872 | H@0,0 -1@0,820 -2@0,835 f@0,872");
}

TEST_F(Openings, AHeaderIsNotRepeatedWhereItLeavesATextThatGoesOnNoRoomForItsNextLine)
{
    tsSection& section = Letter("a", 100);
    Show(section, PageHeader, "'H'", 760).cPrintWhen = "PgNo() > 1";
    Heading(section, "ROWS.KEY", 80).lPrintEveryPage = true;
    tsBand& body = Band(section, Body);
    body.lFixedSize = false;
    tsField& lines = AddField(
        body, "'-' + Replicate(Chr(13) + Chr(10) + '-', 52) + Chr(13) + Chr(10) + 'end'", {0, 20, 90, 15});
    lines.VertShrink = true;
    const QStringList pages = Placed().split(" | ");
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[1], "H@0,0 -@0,780 -@0,795 end@0,810 f@0,872");
}

TEST_F(Openings, InColumnsATextWithNoRoomForItsFirstLineBelowTheHeadGoesOnToTheNextPage)
{
    // The next column leaves the text no more room than the first, and the next page no longer repeats the
    // header above it.
    tsSection& section = Letter("aa", 800);
    Columns(section, 2, false);
    Show(section, PageHeader, "'H'", 700).cPrintWhen = "PgNo() > 1";
    Heading(section, "ROWS.KEY", 150).lPrintEveryPage = true;
    tsBand& body = Band(section, Body);
    body.lFixedSize = false;
    tsField& lines = AddField(body, "'-1' + Chr(13) + Chr(10) + '-2'", {0, 20, 90, 15});
    lines.VertShrink = true;
    EXPECT_EQ(Placed(), "<0a@0,0 1@216,0 -1@216,20 -2@216,35 f@0,872 | H@0,0 <0a@0,700 2@0,850 f@0,872 | "
                        "H@0,0 -1@0,720 -2@0,735 f@0,872");
}

TEST_F(Openings, HeadersThatFitWithTheirRowOnNoPageArePrintedEachWhereItFits)
{
    // Neither the headers nor the inner ones have room with their row on any page, while the row has room on
    // one of its own; together the headers take more than a page. The outer header of b stands below the
    // footer of a, where it fits, and the next begins the next page.
    tsSection& section = Letter("ab", 600);
    Heading(section, "ROWS.KEY", 200);
    Heading(section, "ROWS.KEY", 300);
    Heading(section, "ROWS.KEY", 600);
    Show(section, GroupFooterType(1), "'>1'", 400);
    EXPECT_EQ(Placed(),
              "<0a@0,0 <1a@0,200 f@0,872 | <2a@0,0 f@0,872 | 1@0,0 f@0,872 | >1@0,0 <0b@0,400 f@0,872 | "
              "<1b@0,0 f@0,872 | <2b@0,0 f@0,872 | 2@0,0 f@0,872 | >1@0,0 f@0,872");
}

TEST_F(Openings, ABandThatFitsOnNoPageLeavesNoPageOfHeadersAlone)
{
    tsSection& section = Letter("ab", 1000);
    Show(section, PageHeader, "'H'", 40).cPrintWhen = "PgNo() <= 10";
    EXPECT_EQ(Printed(), "H 1 f | H 2 f");
}

TEST_F(Openings, AHeaderThatEjectsEndsThePageBeforeWhatFollowsIt)
{
    tsSection& section = Letter("ab", 100);
    Heading(section).lForceEject = true;
    EXPECT_EQ(Placed(), "<0a@0,0 f@0,872 | 1@0,0 <0b@0,100 f@0,872 | 2@0,0 f@0,872");
}

TEST_F(Openings, AnInnerHeaderBelowOneThatEjectsBeginsTheNextPage)
{
    tsSection& section = Letter("ab", 100);
    Heading(section).lForceEject = true;
    Heading(section, "'1'");
    EXPECT_EQ(Placed(), "<0a@0,0 f@0,872 | <1a@0,0 1@0,40 <0b@0,140 f@0,872 | <1b@0,0 2@0,40 f@0,872");
}

TEST_F(Openings, CountsOfThePageAndTheGroupFollowTheHeaderThatGoesOnWithItsRow)
{
    // The header of b has no room with its row below the footer of a, and begins the third page with it.
    tsSection& section = Letter("aaabbb", 400);
    AddVariable(section, "OnPage", "0", "OnPage + 1", RESET_AT_PAGE());
    AddVariable(section, "InGroup", "0", "InGroup + 1", "Group0");
    Heading(section);
    Show(section, GroupFooterType(0), "'>' + LTrim(Str(InGroup)) + '/' + LTrim(Str(GroupMembers(1)))", 40);
    static_cast<tsField&>(*Band(section, PageFooter).aObjList.front()).Expression =
        "'f' + LTrim(Str(PgNo())) + '/' + LTrim(Str(PgCount())) + ':' + LTrim(Str(OnPage))";
    report.lSupport1ofN = true;
    EXPECT_EQ(Printed(), "<0a 1 2 f1/4:2 | 3 >3/3 f2/4:1 | <0b 4 5 f3/4:2 | 6 >3/3 f4/4:1");
}

TEST_F(Openings, AHeaderRepeatsOnlyForAGroupThatGoesOn)
{
    // The inner group ends at the foot of the first page, and the outer footer goes to the next.
    tsSection& section = Letter("aaaaaabbb", 100);
    Heading(section);
    Heading(section, "ROWS.KEY", 40).lPrintEveryPage = true;
    Show(section, GroupFooterType(1), "'>1'", 20);
    Show(section, GroupFooterType(0), "'>0'", 250);
    EXPECT_EQ(Printed(), "<0a <1a 1 2 3 4 5 6 >1 f | >0 <0b <1b 7 8 9 >1 f | >0 f");
}

TEST_F(Openings, AnOuterHeaderIsPrintedAboveARepeatedInnerOne)
{
    tsSection& section = Letter("aaaaaaab", 100);
    Heading(section);
    Heading(section).lPrintEveryPage = true;
    EXPECT_EQ(Printed(), "<0a <1a 1 2 3 4 5 6 7 f | <0b <1b 8 f");
}

TEST_F(Openings, AHeaderDoesNotRepeatAboveTheBandsAfterTheLastRow)
{
    tsSection& section = Letter("aaaaaaaaa", 100);
    Heading(section).lPrintEveryPage = true;
    Show(section, PostBody, "'post'", 800);
    EXPECT_EQ(Printed(), "<0a 1 2 3 4 5 6 7 8 f | <0a 9 f | post f");
}

TEST_F(Openings, AHeaderRepeatsAboveTheFooterOfItsGroupOnTheNextPage)
{
    // The outer footer goes on to the next page; the inner group has printed its footer and ended.
    tsSection& section = Letter("aaaaaaa", 100);
    Heading(section).lPrintEveryPage = true;
    Heading(section, "'1'").lPrintEveryPage = true;
    Show(section, GroupFooterType(1), "'>1'", 20);
    Show(section, GroupFooterType(0), "'>0'", 300);
    EXPECT_EQ(Printed(), "<0a <1a 1 2 3 4 5 6 7 >1 f | <0a >0 f");
}

TEST_F(Openings, AHeaderThatLeavesItsRowNoPlaceToBeginGoesWithItToTheNextPage)
{
    // The rows fit on no page of the long head, and each is printed below it where it stands. The head ends
    // with page 12, and b's header there would leave its row no place to begin above the footer.
    tsSection& section = Letter("aaaaaaaaaab", 400);
    Show(section, PageHeader, "'H'", 600).cPrintWhen = "PgNo() <= 12";
    Heading(section, "ROWS.KEY", 300).lPrintEveryPage = true;
    EXPECT_EQ(Printed(), "H <0a f | H 1 f | H 2 f | H 3 f | H 4 f | H 5 f | H 6 f | H 7 f | H 8 f | H 9 f | "
                         "H 10 f | H f | <0b 11 f");
}

TEST_F(Openings, AnOuterHeaderGoesWithTheInnerOneThatLeavesTheirRowNoPlaceToBegin)
{
    // As above, but b's outer header would leave room for the inner one, which would leave the row none: the
    // outer one does not stay behind alone while the inner one goes on with the row.
    tsSection& section = Letter("aaaaaaaaaab", 100);
    Show(section, PageHeader, "'H'", 600).cPrintWhen = "PgNo() <= 12";
    Heading(section, "ROWS.KEY", 200).lPrintEveryPage = true;
    Heading(section, "ROWS.KEY", 100);
    EXPECT_EQ(Printed(),
              "H <0a <1a f | H <0a 1 f | H <0a 2 f | H <0a 3 f | H <0a 4 f | H <0a 5 f | H <0a 6 f | "
              "H <0a 7 f | H <0a 8 f | H <0a 9 f | H <0a 10 f | H f | <0b <1b 11 f");
}

TEST_F(Openings, InColumnsHeadersDoNotWaitForThePageFoundForTheirRowWhenItWasPrintedWhereItStood)
{
    // Row 1 has room below the head on no page up to the twelfth, and is printed where it stands. The headers
    // of b would have room with their row on page 13, but the rows are printed where they stand until then:
    // the headers too, each where it fits, and the row begins the next page.
    ColumnsBelowALongHead("aab", 100, 200, 300);
    EXPECT_EQ(Placed(), "H@0,0 <0a@0,600 <1a@216,600 f@0,872 | H@0,0 <0a@0,600 1@0,800 2@216,800 f@0,872 | "
                        "H@0,0 <0b@0,600 <1b@216,600 f@0,872 | H@0,0 <0b@0,600 3@0,800 f@0,872");
}

TEST_F(Openings, InColumnsHeadersFillTheColumnsWhileTheirRowIsPrintedWhereItStands)
{
    // The rows have room below the head on no page up to the twelfth, and each is printed where it stands.
    // Below the child's row, where the first column begins again, b's outer header does not stand alone for
    // the room that page 13 has for the inner one with the row: both are printed, and the row where it
    // stands, in the next column.
    tsSection& section = ColumnsBelowALongHead("aaaab", 300, 20, 20);
    Show(Plain(AddTriggeredSection(section, Table("x", "ONE"), "ROWS.KEY")), Body, "ONE.KEY", 100);
    EXPECT_EQ(Placed(),
              "H@0,0 <0a@0,600 <1a@0,620 1@216,600 f@0,872 | H@0,0 <0a@0,600 2@0,620 3@216,620 f@0,872 | "
              "H@0,0 <0a@0,600 4@0,620 f@0,872 | H@0,0 <0a@0,600 x@0,620 <0b@0,720 <1b@0,740 5@216,720 "
              "f@0,872 | H@0,0 <0b@0,600 x@0,620 f@0,872");
}

TEST_F(Openings, InColumnsHeadersThatLeaveTheirRowNoPlaceInTheFirstColumnGoOnInTheNext)
{
    // No page of the long head has room for a row, and each is printed where it stands. Where the outer
    // header fills the first column, the inner one and the row go on in the next.
    tsSection& section = Letter("ababab", 450);
    Columns(section, 2, false);
    Show(section, PageHeader, "'H'", 500).cPrintWhen = "PgNo() <= 12";
    Heading(section, "ROWS.KEY", 400).lPrintEveryPage = true;
    Show(section, GroupFooterType(0), "'>'", 390);
    Heading(section, "ROWS.KEY", 20).lPrintEveryPage = true;
    const QString opening = "H@0,0 <0%1@0,500 <1%1@216,500 %2@216,520 f@0,872 | H@0,0 >@0,500 f@0,872";
    QStringList pages{"H@0,0 <0a@0,500 <1a@216,500 1@216,520 f@0,872 | H@0,0 >@0,500 <0b@216,500 f@0,872",
                      "H@0,0 <1b@0,500 2@216,500 f@0,872 | H@0,0 >@0,500 f@0,872"};
    for (const auto& [key, row] : {std::pair{"a", 3}, {"b", 4}, {"a", 5}, {"b", 6}})
        pages += opening.arg(key).arg(row);
    EXPECT_EQ(Placed(), pages.join(" | "));
}

TEST_F(Openings, InColumnsARowWaitsForTheNextPageWhereTheHeadPrintedForAnEarlierRowLeavesItNone)
{
    // The head prints for the first 21 rows, which have room on no page below it: as far as was foreseen for
    // the first, each is printed where it stands. The 22nd has room on the next page, whose head it does
    // not print.
    tsSection& section = Letter(QString(23, 'a'), 500);
    Columns(section, 2, false);
    Show(section, PageHeader, "'H'", 600).cPrintWhen = "ROWS.NO <= 21";
    QStringList pages;
    for (int row = 1; row < 21; row += 2)
        pages += QString("H@0,0 %1@0,600 %2@216,600 f@0,872").arg(row).arg(row + 1);
    pages += {"H@0,0 21@0,600 f@0,872", "22@0,0 23@216,0 f@0,872"};
    EXPECT_EQ(Placed(), pages.join(" | "));
}

TEST_F(Openings, InColumnsAHeaderWaitsForThePageThatHasRoomForItWhereItsRowHasRoomOnNone)
{
    // The row is taller than the page. Its header has no room below the page header, but has on the next
    // page, as it does without columns.
    tsSection& section = Letter("a", 1000);
    Columns(section, 2, false);
    Show(section, PageHeader, "'H'", 600).cPrintWhen = "PgNo() == 1";
    Heading(section, "ROWS.KEY", 400);
    const QStringList pages = Placed().split(" | ");
    ASSERT_EQ(pages.size(), 2) << pages.join(" | ").toStdString();
    EXPECT_EQ(pages[0], "H@0,0 f@0,872");
    EXPECT_TRUE(pages[1].startsWith("<0a@0,0 ")) << pages[1].toStdString();
}

TEST_F(Openings, AcrossARowPrintedWithAHeaderBesideItThatCrossesTheFooterKeepsToThatDecision)
{
    // The first row's inner header runs into the footer beside it, and no page of the long head has room for
    // both: the row is printed where it stands with it, and so are the rows after it until page 13, below the
    // outer header that repeats and into the footer.
    tsSection& section = Section("abcd");
    section.aMargins = {1, 1, 10 - 109 / 96.0, 1};
    Columns(section, 3, true);
    Show(section, PageFooter, "'f'", 21);
    Show(section, PageHeader, "'H'", 45).cPrintWhen = "PgNo() <= 12";
    Heading(section, "ROWS.NO > 100", 35).lPrintEveryPage = true;
    Heading(section, "ROWS.KEY", 58).lPrintEveryPage = true;
    Show(section, Body, rowNo, 30);
    EXPECT_EQ(Placed(),
              "H@0,0 <0a@0,45 <1a@216,45 1@432,45 f@0,88 | H@0,0 <0b@0,45 <1b@0,80 2@216,80 f@0,88 | "
              "H@0,0 <0c@0,45 <1c@0,80 3@216,80 f@0,88 | H@0,0 <0d@0,45 <1d@0,80 4@216,80 f@0,88");
}

TEST_F(Openings, AFooterPrintedWhereItStandsLooksForRoomBelowTheHeadersAboveIt)
{
    // The footer has room below the long head on no page, and is printed where it stands. Of the headers that
    // repeat, the inner one begins its group again only below the footer: page 15 has room for the footer, so
    // on page 14 it is printed where it stands as before, and does not leave that page to the headers alone.
    tsSection& section = Section("abbcde");
    section.aMargins = {1, 1, 10 - 89 / 96.0, 1};
    Show(section, PageHeader, "'H'", 47).cPrintWhen = "PgNo() <= 14";
    Heading(section, "ROWS.KEY", 33).lPrintEveryPage = true;
    Heading(section, "ROWS.NO", 30).lPrintEveryPage = true;
    Show(section, GroupFooterType(0), "'>'", 32);
    Show(section, Body, rowNo, 20);
    EXPECT_EQ(Printed(),
              "H <0a <1a | H <0a 1 | H <0a > | H <0b <1b | H <0b 2 | H <0b <1b | H <0b 3 | H <0b > | "
              "H <0c <1c | H <0c 4 | H <0c > | H <0d <1d | H <0d 5 | H <0d > | <0e <1e 6 | <0e >");
}

} // namespace
} // namespace tessaly::test
