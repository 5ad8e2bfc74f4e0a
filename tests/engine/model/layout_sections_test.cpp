// How sections share pages, and how a run finds its way to a page.

#include "engine/model/layout_fixture.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/progress_box.h"
#include "harness/page_records.h"
#include "harness/pdf.h"
#include "harness/private_print_server.h"
#include "harness/recording_prompts.h"
#include "platform/spooler/paper.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using enum BandType;
using testing::ElementsAre;
using testing::IsEmpty;

// Sheet sizes in points of 1/72 inch: 8.5 by 11 inches is 612 by 792.
constexpr QSize portrait{612, 792};
constexpr QSize landscape{792, 612};

// Builds sections whose printed text tells which section began and ended a page: a header of name
// and page number, a row for each key, and a footer of a slash and the name. "A1 a /A" is page 1,
// with the row a between the header and the footer of A.
struct SectionLayout : LayoutTest {
    tsSection& Listing(const QString& name, const QString& keys,
                       SectionBandFlags bands = SectionBandFlags::All)
    {
        return Shown(Plain(AddSection(report, Table(keys, name), bands)), name);
    }

    tsSection& ChildWithOwnPage(tsSection& parent, const QString& trigger)
    {
        auto made = std::make_unique<tsSection>(report, SectionBandFlags::All, &parent);
        tsSection& child = report.AppendSection(std::move(made));
        child.cTriggerExp = trigger;
        UseTable(child, Table("x", "CHILD"));
        return Shown(Plain(child), "CHILD");
    }

    tsSection& Shown(tsSection& section, const QString& name)
    {
        Show(section, Body, name + ".KEY");
        // A section without page bands does not name itself on the page: its rows stand between
        // the header and footer of another, as B's do in the first test.
        if (section.lHdrFtrBands) {
            Show(section, PageHeader, QString("'%1' + Str(PgNo(), 1)").arg(name));
            Show(section, PageFooter, QString("'/%1'").arg(name));
        }
        return section;
    }

    static void TurnSideways(tsSection& section)
    {
        section.lLandscape = true;
        // Letter paper on its side is 8.5 inches high instead of 11. Taking the lost 2.5 inches
        // from the bottom margin keeps the print area as high, so a page still holds three rows.
        section.aMargins[PrinterSettings::Bottom] -= 2.5;
    }

    std::vector<QSize> Sheets() const
    {
        std::vector<QSize> sheets;
        for (const QSizeF size : Pdf(PdfFile()).PageSizes())
            sheets.push_back(size.toSize());
        return sheets;
    }
};

// B has the body band alone and goes on below A's row. NONE has no rows and OFF a false condition,
// so neither takes a page number and C comes on page 3.
TEST_F(SectionLayout, OnlyASectionWithItsOwnPageBandsStartsAPage)
{
    tsSection& title = AddTitleSection(report);
    Show(title, Body, "'title'");
    Listing("A", "a");
    Listing("B", "b", SectionBandFlags::Body);
    Listing("NONE", "");
    Listing("OFF", "o").cPrintWhen = ".F.";
    Listing("C", "c");
    EXPECT_EQ(Printed(), "title | A2 a b /A | C3 c /C");
}

TEST_F(SectionLayout, AReportWithoutRowsMakesNoFile)
{
    Listing("A", "");
    EXPECT_EQ(Printed(), "");
    EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::NothingToPrint);
    EXPECT_THAT(scratch.Entries(), ElementsAre("A.DBF"));
}

TEST_F(SectionLayout, PortraitAndLandscapeMixInOneRun)
{
    Listing("A", "a");
    TurnSideways(Listing("B", "bcde"));
    Listing("C", "f").lLandscape = false;
    report.lSupport1ofN = true;
    EXPECT_EQ(Printed(), "A1 a /A | B2 b c d /B | B3 e /B | C4 f /C");
    EXPECT_THAT(Sheets(), ElementsAre(portrait, landscape, landscape, portrait));
}

// The first section prints nothing, so B must become page 1 on landscape paper, with no portrait
// sheet before it.
TEST_F(SectionLayout, AnEmptyPageTakesTheNextSectionsPaper)
{
    Plain(AddSection(report));
    TurnSideways(Listing("B", "b"));
    EXPECT_EQ(Printed(), "B1 b /B");
    EXPECT_THAT(Sheets(), ElementsAre(landscape));
}

TEST_F(SectionLayout, AParentResumesOnItsChildsPageUnlessThePaperDiffers)
{
    // The child prints after row 1 only. On equal paper b and c follow it and fill page 2, which
    // ends with the parent's footer; on different paper they need page 3.
    tsSection& child = ChildWithOwnPage(Listing("A", "abc"), "A.NO == 1");
    EXPECT_EQ(Printed(), "A1 a /A | CHILD2 x b c /A");

    TurnSideways(child);
    EXPECT_EQ(Printed(), "A1 a /A | CHILD2 x /CHILD | A3 b c /A");
    EXPECT_THAT(Sheets(), ElementsAre(portrait, landscape, portrait));
}

TEST_F(SectionLayout, AParentDoesNotReturnToItsPaperForNothing)
{
    tsSection& parent = Listing("A", "ab");
    // A.NO changes with every row, so the child follows both. After the last child, only a
    // post-body band with something in it is worth a fifth page.
    TurnSideways(ChildWithOwnPage(parent, "A.NO"));
    const QString pages = "A1 a /A | CHILD2 x /CHILD | A3 b /A | CHILD4 x /CHILD";
    tsBand& postBody = Show(parent, PostBody, "'post'");
    EXPECT_EQ(Printed(), pages + " | A5 post /A");

    postBody.aObjList.clear();
    EXPECT_EQ(Printed(), pages);
}

TEST_F(SectionLayout, AQueueGetsEachPageWithThePaperAndBinThatItWasBegunOn)
{
    PrivatePrintServer server;
    server.AddQueue("Office");
    ASSERT_TRUE(report.oPrinter->SetPrinterByName("Office"));
    tsSection& parent = Listing("A", "abcd");
    tsSection& child = ChildWithOwnPage(parent, "A.NO == 1");
    // With equal sizes only the bins differ, and that does not end a page: b and c go on the
    // child's sheet from the manual bin. Page 3, begun by the parent, returns to the parent's bin.
    parent.nPaperSize = child.nPaperSize = PaperLetter;
    parent.nPaperBin = BinAuto;
    child.nPaperBin = BinManual;
    EXPECT_EQ(Printed(), "A1 a /A | CHILD2 x b c /A | A3 d /A");

    QStringList bins;
    for (const auto& job : server.Jobs("Office")) {
        // In hundredths of a millimetre, 8.5 inches are 21590 and 11 inches 27940.
        EXPECT_EQ(job.paper, QSize(21590, 27940));
        bins += job.bin;
    }
    EXPECT_THAT(bins, ElementsAre("", "manual", ""));
}

TEST_F(SectionLayout, ARangeBeyondTheLastPageIsRefused)
{
    Listing("A", "abcd");
    Listing("NONE", "");
    PtrDevice& device = *report.oPrinter;
    device.PromptForFile = false;
    device.SetPageNums(true);
    // Four rows at three a page make two pages, so 3 is the first number past the end.
    for (const int first : {3, 9}) {
        device.SetFromPage(first);
        report.Print({.printFile = PdfFile()});
        EXPECT_EQ(device.LastOutcome(), RunOutcome::Failed);
    }
    EXPECT_EQ(Prompted().messages.size(), 2);
    EXPECT_THAT(scratch.Entries(), ElementsAre("A.DBF", "NONE.DBF"));
}

TEST_F(SectionLayout, ASectionThatDropsOutBetweenPagesDoesNotLoseTheJob)
{
    Listing("A", "a");
    // The condition holds while page 1 is current, but no longer on the page that B would begin.
    Listing("B", "b").cPrintWhen = "PgNo() == 1";
    EXPECT_EQ(Printed(), "A1 a /A");
    EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Delivered);
}

TEST_F(SectionLayout, ACancelEndsALongPageWithoutAMessage)
{
    struct CancellingUser : RecordingPrompts {
        struct Box : ProgressBox {
            void SetPageNo(int) override { onPage = true; }
            // Testing onPage first keeps PrintGroups from being used before a page has begun. With
            // a single group GroupMembers(1) counts rows, so the cancel comes within a page.
            bool Quit() override { return onPage && CurrentReportState().PrintGroups->GroupMembers(1) > 0; }
            bool onPage = false;
        };
        std::unique_ptr<ProgressBox> OpenProgressBox(QWidget*, const QString&, const QString&) override
        {
            return std::make_unique<Box>();
        }
    } user;
    const ScopedPrompts inForce(user);

    tsSection& section = Section("abcdefgh");
    AddGroup(section, "All", "1", 0);
    Show(section, Body, "ROWS.KEY", 1);
    report.nYieldAfter = 2;
    EXPECT_EQ(Printed(), "a b c");
    EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Cancelled);
    EXPECT_THAT(user.Shown(), IsEmpty());
}

} // namespace
} // namespace tessaly::test
