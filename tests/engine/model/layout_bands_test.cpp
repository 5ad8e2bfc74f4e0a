// Bands and columns on the pages of one section.

#include "engine/model/fixed_names.h"
#include "engine/model/layout_fixture.h"

namespace tessaly::test {
namespace {

using enum BandType;

struct BandLayout : LayoutTest {
    tsSection& Labels(const QString& keys, bool across, const QString& format)
    {
        tsSection& section = Section(keys);
        section.cColLabelName = format;
        section.nColCount = 2;
        section.lColPrintAcross = across;
        section.nColWidth = 0.75;
        section.nColHGap = 0.25;
        section.nColHeight = 40 / 96.0;
        Show(section, Body, "ROWS.KEY", 30);
        return section;
    }

    /// User-defined labels across, of which that of a grows by two lines.
    tsSection& GrowingLabels(const QString& keys)
    {
        tsSection& section = Labels(keys, true, USERDEFINED_REPORT());
        tsBand& body = Band(section, Body);
        body.lFixedSize = false;
        auto& field = static_cast<tsField&>(*body.aObjList.front());
        field.Expression = "ROWS.KEY + iif(ROWS.KEY == 'a', Replicate(Chr(13) + Chr(10) + '-', 2), '')";
        field.VertShrink = true;
        return section;
    }
};

TEST_F(BandLayout, RowsFillThePageBetweenHeaderAndFooter)
{
    tsSection& section = Section("abcd");
    Show(section, Background, "'bg'");
    Show(section, PageHeader, "'H' + LTrim(Str(PgNo())) + '/' + LTrim(Str(PgCount()))");
    Show(section, Body, "ROWS.KEY");
    Show(section, PageFooter, "iif(TsEOF(), 'end', 'more')");
    Show(section, PostBody, "'post'");
    report.lSupport1ofN = true;
    EXPECT_EQ(Placed(), "bg@0,0 H1/2@0,0 a@0,20 b@0,40 c@0,60 more@0,80 | "
                        "bg@0,0 H2/2@0,0 d@0,20 post@0,40 end@0,80");
}

TEST_F(BandLayout, AMeasuredBandKeepsTheRoomBelowItsObjects)
{
    Show(Section("abcde"), Body, "ROWS.KEY", 24).lFixedSize = false;
    EXPECT_EQ(Placed(), "a@0,0 b@0,24 c@0,48 d@0,72 | e@0,0");
}

TEST_F(BandLayout, AnEmptyBandThatIsSkippedNeitherTakesRoomNorEjects)
{
    tsBand& body = Show(Section("a-b-!c"), Body, "ROWS.KEY");
    body.aObjList[0]->PrintWhenExp = "ROWS.KEY != '-'";
    body.lSkipIfEmpty = true;
    body.cEjectWhen = "ROWS.KEY $ '-!'";
    EXPECT_EQ(Placed(), "a@0,0 b@0,20 !@0,40 | c@0,0");
}

TEST_F(BandLayout, VariablesAreUpdatedOnceForEachPrintedRow)
{
    tsSection& section = Section("a-bc");
    section.nColsPerRec = 2;
    AddVariable(section, "All", "0", "All + 1");
    AddVariable(section, "Here", "0", "Here + 1", RESET_AT_PAGE());
    Show(section, Body, "ROWS.KEY + Str(All, 1) + Str(Here, 1)", 25).cPrintWhen = "ROWS.KEY != '-'";
    EXPECT_EQ(Printed(), "a11 a11 b22 b22 | c31 c31");
}

/// Without columns, and in two columns across or down.
struct RoomlessRepeats : BandLayout, testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(RoomlessRepeats, PrintOnce)
{
    // Asked for a billion times, each would land where the first did, and the page would never fill.
    const auto [columns, across] = GetParam();
    tsSection& section = Labels("ab", across, USERDEFINED_REPORT());
    section.nColCount = columns;
    section.nColsPerRec = 1'000'000'000;
    section.nColWidth = section.nColHGap = section.nColHeight = 0;
    Band(section, Body).nCanvasHeight = 0;
    section.CalcBandPosition();
    EXPECT_EQ(Placed(), "a@0,0 b@0,0");
}

INSTANTIATE_TEST_SUITE_P(Layouts, RoomlessRepeats,
                         testing::Values(std::pair{0, false}, std::pair{2, false}, std::pair{2, true}));

TEST_F(BandLayout, RoomlessRepeatsInAFramePrintOnce)
{
    tsSection& outer = Section("a");
    tsSection& inner =
        Plain(AddEmbeddedSection(FixedBand(outer, Body, 60), Table("xy", "IN"), {10, 0, 90, 55}));
    inner.nColsPerRec = 1'000'000'000;
    Show(inner, Body, "IN.KEY", 0);
    inner.CalcBandPosition();
    Show(outer, PostBody, "'after'");
    EXPECT_EQ(Placed(), "x@10,0 y@10,0 after@0,60");
}

TEST_F(BandLayout, ABandTooTallForAnyPageIsPrintedBelowTheHeadersOfThePageItMeets)
{
    tsSection& section = Section("ab");
    AddGroup(section, "All", "1", 0);
    Show(section, PageHeader, "'H'");
    Show(section, GroupHeaderType(0), "'G'").lPrintEveryPage = true;
    Show(section, Body, "ROWS.KEY", 70);
    Show(section, PostBody, "'post'", 500);
    // The group has ended when the closing band comes, and its header no longer repeats.
    EXPECT_EQ(Printed(), "H G a | H G b | H post");
}

struct TallRows : BandLayout, testing::WithParamInterface<bool> {
    /// On Letter with inch margins a page holds 864 pixels, 844 of them above the footer.
    tsSection& Letter(int bodyHeight, const QString& headerWhen = "PgNo() == 1")
    {
        tsSection& section = Section("abc");
        section.aMargins = {1, 1, 1, 1};
        Show(section, PageHeader, "'H'", 200).cPrintWhen = headerWhen;
        Show(section, PageFooter, "'f' + LTrim(Str(PgNo()))");
        Show(section, Body, "ROWS.KEY", bodyHeight).lFixedSize = GetParam();
        return section;
    }
};

TEST_P(TallRows, ABandThatFitsOnTheNextPageIsNotForcedBelowAHeaderOfTheFirst)
{
    Letter(700);
    EXPECT_EQ(Placed(), "H@0,0 f1@0,844 | a@0,0 f2@0,844 | b@0,0 f3@0,844 | c@0,0 f4@0,844");
}

TEST_P(TallRows, AHeaderThatMightStayAwayButNeverDoesCostsNoPage)
{
    Letter(700, "PgNo() > 0");
    EXPECT_EQ(Printed(), "H a f1 | H b f2 | H c f3");
}

TEST_P(TallRows, ABandTallerThanAnyPageLeavesNoPageOfHeadersAlone)
{
    // The second page would leave it a little more room, but none enough.
    Letter(900);
    EXPECT_EQ(Printed(), "H a f1 | b f2 | c f3");
}

TEST_P(TallRows, ARowThatFitsNowhereGoesBelowItsHeaderOnThePageItMeets)
{
    // Below the repeated header no page has room for the row.
    tsSection& section = Letter(820);
    AddGroup(section, "All", "1", 0);
    Show(section, GroupHeaderType(0), "'G'", 40).lPrintEveryPage = true;
    EXPECT_EQ(Printed(), "H G a f1 | G b f2 | G c f3");
}

INSTANTIATE_TEST_SUITE_P(FixedAndMeasured, TallRows, testing::Bool());

TEST_F(BandLayout, ATextGoesOnOverPagesWhateverItsConditionSaysByThen)
{
    tsSection& section = Section("ab");
    AddVariable(section, "Seen", "0", "Seen + 1");
    Show(section, PageHeader, "'H'");
    ShowLines(section, Body, 7).cPrintWhen = "Seen = 0";
    Show(section, PostBody, "Str(Seen, 1) + 'x'");
    EXPECT_EQ(Printed(), "H 1 2 3 4 5 | H 6 7 1x");
}

/// A band of `height` whose text grows from 30 pixels down with the lines "1" to `count`.
tsBand& LinesBelow(tsSection& section, BandType type, int count, int height = 45)
{
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines += QString("'%1'").arg(line);
    tsBand& band = FixedBand(section, type, height);
    band.lFixedSize = false;
    tsField& text = AddField(band, lines.join("+Chr(13)+Chr(10)+"), {0, 30, 90, 15});
    text.FontName = "Arial";
    text.FontHeight = 13;
    text.VertShrink = true;
    return band;
}

TEST_F(BandLayout, ATextThatGoesOnWaitsForAPageWhoseHeadLeavesItsNextLineRoom)
{
    // On even pages the next line would end in the footer; the band, as designed, is taller than the page.
    tsSection& section = Section("a");
    Show(section, PageHeader, "'H'", 50).cPrintWhen = "PgNo() % 2 == 0";
    Show(section, PageFooter, "'f'");
    LinesBelow(section, Body, 7, 120);
    EXPECT_EQ(Printed(), "1 2 3 f | H f | 4 5 6 f | H f | 7 f");
}

TEST_F(BandLayout, ATextThatGoesOnWaitsPastTenPagesForAPageWhereItsNextLineBeginsOnThePaper)
{
    // Below the head of pages 2 to 12 the heading's next line would begin below the paper, and there is no
    // page with room for it within the pages foreseen from page 2.
    tsSection& section = Section("a");
    AddGroup(section, "All", "1", 0);
    Show(section, PageHeader, "'H'", 70).cPrintWhen = "PgNo() > 1 .and. PgNo() <= 12";
    Show(section, PageFooter, "'f'");
    LinesBelow(section, GroupHeaderType(0), 5);
    Show(section, Body, "ROWS.KEY");
    QStringList alone;
    for (int page = 2; page <= 12; ++page)
        alone += "H@0,0 f@0,80";
    EXPECT_EQ(Placed(), QString("1@0,30 2@0,45 3@0,60 f@0,80 | %1 | 4@0,30 5@0,45 f@0,80 | a@0,0 f@0,80")
                            .arg(alone.join(" | ")));
}

TEST_F(BandLayout, ATextThatGoesOnWaitsForAPageOnWhichTheRepeatedHeaderIsLeftOutForIt)
{
    // On pages 2 and 3 the head leaves the next line no room; from page 4 the repeated heading would leave
    // it none either, and is left out for it, so page 4 has room.
    tsSection& section = Section("a");
    AddGroup(section, "All", "1", 0);
    Show(section, PageHeader, "'H'", 75).cPrintWhen = "PgNo() > 1 .and. PgNo() <= 3";
    Show(section, PageFooter, "'f'");
    tsBand& heading = Show(section, GroupHeaderType(0), "'G'", 70);
    heading.lPrintEveryPage = true;
    heading.lSkipIfEmpty = true;
    heading.aObjList.front()->PrintWhenExp = "PgNo() > 1";
    ShowLines(section, Body, 12);
    EXPECT_EQ(Placed(), "1@0,0 2@0,15 3@0,30 4@0,45 5@0,60 f@0,80 | H@0,0 f@0,80 | H@0,0 f@0,80 | "
                        "6@0,0 7@0,15 8@0,30 9@0,45 10@0,60 f@0,80 | 11@0,0 12@0,15 f@0,80");
}

TEST_F(BandLayout, ThePostBodyAndTheSummaryGoOnOverPagesToo)
{
    tsSection& section = Section("a");
    Show(section, Body, "ROWS.KEY");
    ShowLines(section, PostBody, 7);
    ShowLines(Plain(AddSummarySection(report)), Body, 12);
    EXPECT_EQ(Printed(), "a 1 2 3 4 5 | 6 7 1 2 3 4 | 5 6 7 8 9 10 | 11 12");
}

TEST_F(BandLayout, LabelsAcrossFollowTheirBandsHeight)
{
    tsSection& section = Labels("abcdefg", true, "Format");
    Show(section, PostBody, "'post'");
    EXPECT_EQ(Placed(), "a@0,0 b@96,0 c@0,30 d@96,30 e@0,60 f@96,60 | g@0,0 post@96,40");
}

TEST_F(BandLayout, ColumnsDownHaveAFixedPitchUnlessTheyAreUserDefined)
{
    tsSection& section = Labels("abcdefg", false, "Format");
    EXPECT_EQ(Placed(), "a@0,0 b@0,40 c@96,0 d@96,40 | e@0,0 f@0,40 g@96,0");
    section.cColLabelName = USERDEFINED_REPORT();
    EXPECT_EQ(Placed(), "a@0,0 b@0,30 c@0,60 d@96,0 e@96,30 f@96,60 | g@0,0");
}

TEST_F(BandLayout, LabelsAcrossThatGrowStartTheNextRowBelowTheTallest)
{
    tsSection& section = GrowingLabels("abcd");
    Show(section, PostBody, "'post'");
    // Before, the next row began below the last label, and c was printed over the lines of a.
    EXPECT_EQ(Placed(), "a@0,0 -@0,15 -@0,30 b@96,0 c@0,58 d@96,58 | post@0,0");
}

TEST_F(BandLayout, AGroupBandAfterALabelThatGrowsStartsTheNextRowBelowIt)
{
    tsSection& section = GrowingLabels("ab");
    AddGroup(section, "Key", "ROWS.KEY", 0);
    Show(section, GroupFooterType(0), "ROWS.KEY + '>'", 30);
    // The footer of a ends the row beside the taller a, and b begins the next row below both.
    EXPECT_EQ(Placed(), "a@0,0 -@0,15 -@0,30 a>@96,0 b@0,58 b>@96,58");
}

TEST_F(BandLayout, AClosingBandAfterLabelsAcrossStartsTheNextPageAtTheTop)
{
    Show(Labels("abcdef", true, "Format"), PostBody, "'post'", 50);
    EXPECT_EQ(Placed(), "a@0,0 b@96,0 c@0,30 d@96,30 e@0,60 f@96,60 | post@0,0");
}

TEST_F(BandLayout, AColumnWithoutRoomSendsTheBandToAPageWithRoom)
{
    tsSection& section = Labels("ab", false, USERDEFINED_REPORT());
    AddGroup(section, "Key", "ROWS.KEY", 0);
    Show(section, GroupFooterType(0), "ROWS.KEY + '>'", 50);
    Show(section, PageHeader, "'H'", 60).cPrintWhen = "PgNo() == 1";
    FixedBand(section, Body, 20);
    // The second column would have run into the footer just as the first.
    EXPECT_EQ(Placed(), "H@0,0 a@0,60 | a>@0,0 b@0,50 b>@96,0");
}

TEST_F(BandLayout, RepeatedHeadersStayOutOfTheColumnsWhereTheirGroupsGoOn)
{
    tsSection& section = Labels("ab", false, USERDEFINED_REPORT());
    Show(section, PageHeader, "'H'", 40);
    for (int level = 0; level < 2; ++level) {
        AddGroup(section, QString("G%1").arg(level), "1", 0);
        Show(section, GroupHeaderType(level), QString("'G%1'").arg(level), 30 + 10 * level).lPrintEveryPage =
            true;
    }
    FixedBand(section, Body, 20);
    // The headers and the first row fit together in no column, and go into the columns as they come. On the
    // next page the inner header finds no room below the head of the page.
    EXPECT_EQ(Placed(), "H@0,0 G0@0,40 G1@96,40 a@96,80 | H@0,0 G0@0,40 b@0,70");
}

TEST_F(BandLayout, WhatFollowsALaterColumnStartsANewPage)
{
    Labels("abc", false, "Format");
    Show(Plain(AddSummarySection(report)), Body, "'sum'");
    EXPECT_EQ(Placed(), "a@0,0 b@0,40 c@96,0 | sum@0,0");
}

TEST_F(BandLayout, AFrameStartsItsRowsAgainAndLeavesOutWhatDoesNotFit)
{
    tsSection& section = Section("ab");
    AddGroup(section, "All", "1", 0);
    tsBand& body = FixedBand(section, Body, 50);
    tsSection& inner = Plain(AddEmbeddedSection(body, Table("xyz", "INNER"), {100, 4, 90, 42}));
    AddVariable(inner, "Seen", "0", "Seen + 1");
    Show(inner, Body, "INNER.KEY + Str(Seen, 1)").lFixedSize = false;
    Show(inner, PostBody, "'post'");
    Show(section, Body, "ROWS.KEY + Str(GroupMembers(1), 1)", 50);
    // A measured band is one row shorter in a frame than on the page.
    EXPECT_EQ(Placed(), "x1@100,4 y2@100,23 a0@0,0 x1@100,54 y2@100,73 b1@0,50");
}

TEST_F(BandLayout, AFrameHoldsGroupsAndColumnsAndAnEjectEndsOnlyItsBox)
{
    tsSection& outer = Section("a");
    tsSection& inner =
        Plain(AddEmbeddedSection(FixedBand(outer, Body, 70), Table("xxy", "IN"), {10, 5, 300, 61}));
    Show(outer, PostBody, "'after'");
    AddGroup(inner, "Key", "IN.KEY", 0);
    Show(inner, Body, "IN.KEY");
    Show(inner, GroupFooterType(0), "IN.KEY + Str(GroupMembers(1), 1)");
    inner.cColLabelName = USERDEFINED_REPORT();
    inner.nColWidth = 1;
    inner.nColCount = 2;
    EXPECT_EQ(Placed(), "x@10,5 x@10,25 x2@10,45 y@106,5 y1@106,25 after@0,70");

    inner.lColPrintAcross = true;
    inner.nColCount = 3;
    EXPECT_EQ(Placed(), "x@10,5 x@106,5 x2@202,5 y@10,25 y1@106,25 after@0,70");

    inner.nColCount = 0;
    FixedBand(inner, Body, 10);
    Band(inner, GroupFooterType(0)).lForceEject = true;
    EXPECT_EQ(Placed(), "x@10,5 x@10,15 x2@10,25 after@0,70");
}

TEST_F(BandLayout, ATextThatFillsAFrameIsNotPrintedOver)
{
    tsBand& body = FixedBand(Section("a"), Body, 60);
    ShowLines(Plain(AddEmbeddedSection(body, Table("xyz", "INNER"), {0, 0, 90, 55})), Body, 9);
    EXPECT_EQ(Printed(), "1 2 3");
}

TEST_F(BandLayout, ASectionWithoutADataSourcePrintsItsBodyOnce)
{
    tsSection& section = Plain(AddSection(report));
    tsSection& inner = Plain(AddEmbeddedSection(Show(section, Body, "'outer'"), {}, {100, 0, 90, 90}));
    Show(inner, Body, "'inner'");
    Show(section, PostBody, "'post'");
    EXPECT_EQ(Printed(), "outer inner post");
}

} // namespace
} // namespace tessaly::test
