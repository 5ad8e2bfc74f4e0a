/*
 * Checks the dialogs for page setup, columns, label formats and band height, mostly by typing into
 * their controls and reading back what they would hand to a caller. The fixture fixes the printer
 * and the paper, so that sizes do not depend on the machine. Label formats come from a table that
 * a test writes into its own scratch settings, or leaves out to see what happens then. Where a
 * dialog refuses a value, the tests expect a message and a dialog that stays open.
 */
#include "designer/sectiondialogs/band_size_dlg.h"
#include "designer/sectiondialogs/col_setup_dlg.h"
#include "designer/sectiondialogs/label_list_dlg.h"
#include "designer/sectiondialogs/page_setup_dlg.h"
#include "engine/model/fixed_names.h"
#include "engine/printing/ptr_device.h"
#include "harness/dbf_writer.h"
#include "harness/dialogs.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"
#include "platform/dbf/work_areas.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class LayoutDialogs : public testing::Test {
protected:
    LayoutDialogs()
    {
        // The order counts: printer first, then its paper, and only then does the section take the
        // paper over.
        report.oPrinter->SetPrinterByName(BuiltInPrinter().name);
        report.oPrinter->SetPaperSize(PaperLetter);
        section.TakePaperFrom(*report.oPrinter);
    }

    // Writes two label formats whose values differ, so that a mixed-up field shows. Passing
    // another name for the last field gives a table that lacks a field the dialog expects.
    void WriteLabelTable(const QString& lastField = "PAPERLENG") const
    {
        MakeTable(
            settings.Path("LABELS.SYS"), "DBFCDX",
            Structure("NAME C 20, TOPMARGIN N 6 3, LEFTMARGIN N 6 3, BOTMARGIN N 6 3, RGTMARGIN N 6 3, "
                      "WIDTH N 6 3, HEIGHT N 6 3, HGAP N 6 3, VGAP N 6 3, COLS N 2, PAPERWIDTH N 6 3, " +
                      lastField + " N 6 3"),
            {{"  Small", 0.5, 0.2, 0.4, 0.3, 2.5, 1, 0.125, 0.25, 3, 8.5, 11},
             {"Large", 1, 1, 1, 1, 4, 2, 0, 0, 2, 8.5, 11}});
    }

    static QStringList Size(const Form& dialog)
    {
        return {dialog.TextValue("PaperWidthEdit"), dialog.TextValue("PaperLengthEdit")};
    }

    // Finds the row by the paper's code, as the order of the list depends on the printer. A code
    // that is not listed leaves the choice as it was.
    static void ChoosePaper(Form& dialog, int code)
    {
        const ListControl papers = dialog.List("PaperSizes");
        for (int row = 0; row < papers.Count(); ++row) {
            if (papers.ValueAt(row) == code)
                Choose(dialog, "PaperSizes", row);
        }
    }

    ScratchSettings settings;
    ReportDocument report;
    tsSection& section = AddSection(report);
};

TEST_F(LayoutDialogs, PageSetupShowsCentimetresAndAnswersInches)
{
    report.lMetric = true;
    section.aMargins = {1, 0.333, 0.75, 2};
    tsPageSetupDlg dialog(nullptr, &section);
    Open(dialog);
    EXPECT_EQ(dialog.TextValue("MarginsGroup"), "Margins (cm)");
    EXPECT_EQ(dialog.TextValue("TopMarginEdit"), "2.540");
    EXPECT_EQ(dialog.LeftMargin(), 0.333);

    Type(dialog, "BottomMarginEdit", "-1");
    // Typed values are read in the unit shown and answered in inches to three places: 0.5 / 2.54
    // is 0.19685, so 0.197. The negative margin before it becomes 0.
    Type(dialog, "RightMarginEdit", ".5 cm");
    EXPECT_EQ(dialog.TextValue("BottomMarginEdit"), "0");
    EXPECT_EQ(dialog.RightMargin(), 0.197);

    Click(dialog, "LandscapeBtn");
    ChoosePaper(dialog, PaperA4);
    // A4 is 21.0 by 29.7 centimetres upright; landscape was chosen first, so the two are swapped.
    EXPECT_THAT(Size(dialog), ElementsAre("29.700", "21.000"));
    EXPECT_EQ(dialog.PaperSize(), PaperA4) << "a wizard reads it without OK";
    EXPECT_THAT(LayoutFaults(dialog), IsEmpty());
    SaveImage(dialog, "page_setup");
}

TEST_F(LayoutDialogs, AListedPaperAlwaysComesWithItsOwnSize)
{
    section.nPaperSize = PaperUserDefined;
    section.nPaperWidth = 4;
    section.nPaperLength = 6;
    tsPageSetupDlg dialog(nullptr, &section);
    Open(dialog);
    EXPECT_EQ(dialog.PaperSize(), PaperUserDefined);
    EXPECT_THAT(Size(dialog), ElementsAre("4.000", "6.000"));
    EXPECT_FALSE(dialog.Get("PaperSizes").isEnabled() || dialog.Get("LandscapeBtn").isEnabled());

    // Switching the custom size off must not leave 4 by 6 under the name of a listed paper, so the
    // size changes together with the choice.
    Click(dialog, "CustomSizeBtn");
    EXPECT_EQ(dialog.PaperSize(), PaperLetter);
    EXPECT_THAT(Size(dialog), ElementsAre("8.500", "11.000"));
    EXPECT_FALSE(dialog.Get("PaperWidthEdit").isEnabled());

    // A number that is not in the printer's list falls back to the first paper there. As the
    // section is landscape, that paper's length is expected as the width.
    section.nPaperSize = 999;
    section.lLandscape = true;
    dialog.SetSection(section);
    const std::vector<PaperRow>& papers = report.oPrinter->GetPaperSizes();
    EXPECT_THAT(dialog.List("PaperSizes").Texts(), SizeIs(papers.size()));
    EXPECT_EQ(dialog.PaperSize(), papers.front().number);
    EXPECT_NEAR(dialog.PaperWidth(), papers.front().length / tenthsPerInch, 0.001);
}

/// Objects lie anywhere on the paper, left of the margin too, and a report file holds their positions from
/// 104 inches left of the margin to 1,041 right of it, at 96 pixels to the inch.
TEST_F(LayoutDialogs, PageSetupRefusesMarginsAndPaperBeyondWhatTheReportHolds)
{
    report.nHPixelsPerInch = report.nVPixelsPerInch = 96;
    // At 96 pixels to the inch, 104.156 inches are 9,999 pixels: 104.16 comes to 9,999.36 and is
    // refused, 104.15 to 9,998.4 and passes. For the paper, 1041.667 inches come to just over
    // 100,000 pixels, where 1041.656 stand for 99,999.
    for (const auto& [edit, typed, refusal] :
         {std::tuple{"LeftMarginEdit", "104.16", "A margin cannot be wider than 104.156 inches."},
          {"RightMarginEdit", "999999", "A margin cannot be wider than 104.156 inches."},
          {"PaperLengthEdit", "1041.667", "The paper cannot be longer or wider than 1041.656 inches."},
          {"PaperWidthEdit", "99999999", "The paper cannot be longer or wider than 1041.656 inches."},
          {"PaperLengthEdit", "-9999999",
           "The paper cannot be shorter or narrower than -1041.656 inches."}}) {
        Prompted().messages.clear();
        // The fields for the paper's size take input only with a user-defined paper. A new dialog
        // for each row keeps one bad value from reaching the next.
        section.nPaperSize = PaperUserDefined;
        tsPageSetupDlg dialog(nullptr, &section);
        const auto user = Drive([&](DialogWindow& shown) {
            Type(shown, edit, QString(typed) + "\n");
            EXPECT_THAT(Prompted().Shown(), ElementsAre(refusal)) << edit;
            EXPECT_TRUE(shown.isVisible());
            // This value is within the limits of each field in the table, so the same line can end
            // every round with OK.
            Type(shown, edit, "104.15\n");
        });
        EXPECT_EQ(dialog.Show(), 1) << edit;
    }
    // A top or bottom margin moves no object, and is taken as typed, even where it leaves no room.
    tsPageSetupDlg dialog(nullptr, &section);
    const auto user = Drive([](DialogWindow& shown) { Type(shown, "TopMarginEdit", "999999\n"); });
    EXPECT_EQ(dialog.Show(), 1);
}

TEST_F(LayoutDialogs, ColumnSetupTakesAFormatAndThenLetsItBeEdited)
{
    WriteLabelTable();
    section.cColLabelName = " LARGE ";
    tsColSetupDlg dialog(nullptr, &section);
    Open(dialog);
    EXPECT_THAT(dialog.List("LabelNameList").Texts(),
                ElementsAre(STANDARD_REPORT(), "Small", "Large", USERDEFINED_REPORT()));
    // The section's " LARGE " finds the table's Large, without regard to blanks or case. Finding
    // the name does not load the format, as the column count shows.
    EXPECT_EQ(dialog.ColLabelName(), "Large");
    EXPECT_EQ(dialog.ColCount(), 0) << "the section's own values";

    Choose(dialog, "LabelNameList", "Small");
    EXPECT_FALSE(dialog.Get("WidthEdit").isEnabled());
    // Going from a listed format to the user-defined one keeps the values of Small and unlocks the
    // fields, so only what is typed next differs.
    Choose(dialog, "LabelNameList", USERDEFINED_REPORT());
    Type(dialog, "ColsPerRecEdit", "1.6");
    Type(dialog, "HeightEdit", "1.5");
    EXPECT_THAT(dialog.Margins(), ElementsAre(0.5, 0.2, 0.4, 0.3));
    // Columns per record is a whole number, so 1.6 is rounded to 2; the three columns are those of
    // Small.
    EXPECT_EQ(std::tuple(dialog.ColCount(), dialog.ColsPerRec()), std::tuple(3, 2));
    EXPECT_EQ(std::tuple(dialog.ColWidth(), dialog.ColHeight(), dialog.ColHGap(), dialog.ColVGap()),
              std::tuple(2.5, 1.5, 0.125, 0.25));
    SaveImage(dialog, "column_setup");

    // Row 0 is the standard report, which resets the margins to one inch and has no columns to set
    // up.
    Choose(dialog, "LabelNameList", 0);
    EXPECT_THAT(dialog.Margins(), ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(dialog.ColCount(), 0);
    EXPECT_FALSE(dialog.Get("ColsPerRecEdit").isEnabled() || dialog.Get("Left2RightBtn").isEnabled());

    // For a triggered section the formats of the label table are not offered, though the table is
    // still there.
    dialog.SetSection(AddTriggeredSection(section, {}, "1"));
    EXPECT_THAT(dialog.List("LabelNameList").Texts(), ElementsAre(STANDARD_REPORT(), USERDEFINED_REPORT()));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(LayoutDialogs, AMissingOrForeignLabelTableLeavesTheUserDefinedFormat)
{
    // Another work area is made current first, so that the test can see whether the dialog puts
    // back the one it found.
    const AreaSelection current(7);
    for (const bool foreign : {false, true}) {
        if (foreign)
            WriteLabelTable("OTHER");
        Prompted().messages.clear();
        const tsLabelListDlg dialog(nullptr);
        EXPECT_THAT(dialog.List("LabelListBox").Texts(), ElementsAre(USERDEFINED_REPORT()));
        EXPECT_EQ(dialog.Chosen().dims.width, 6.5);
        // One message that names the file, in the first round because it is missing and in the
        // second because a field is. Case is ignored, as the table was written in capitals.
        EXPECT_EQ(Prompted().Shown().filter(settings.Path("Labels.Sys"), Qt::CaseInsensitive).size(), 1);
        EXPECT_EQ(CurrentAreaNumber(), 7);
        // Area 1 is free again, so the dialog has not left the table open, even when it turned out
        // to be the wrong one.
        EXPECT_EQ(FreeAreaNumber(), 1);
    }
}

// A height of -2 gives one message and leaves the dialog open for another try, while 0 is
// accepted, so the limit itself is a valid height.
TEST(BandSizeDialog, RefusesANegativeHeight)
{
    tsBandSizeDlg dialog(nullptr, "Body", "Height:", 1.5);
    const auto user = Drive([](DialogWindow& shown) {
        EXPECT_EQ(shown.TextValue("BandSizeEdit"), "1.500");
        Type(shown, "BandSizeEdit", "-2\n");
        EXPECT_THAT(Prompted().Shown(), SizeIs(1));
        EXPECT_TRUE(shown.isVisible());
        Type(shown, "BandSizeEdit", "0\n");
    });
    EXPECT_EQ(dialog.Show(), 1);
    EXPECT_EQ(dialog.BandSize(), 0);
}

} // namespace
} // namespace tessaly::test
