/*
 * Checks the commands that add, delete and reshape sections, bands and groups, by working the
 * designer's own popups and dialogs. A test builds a report, sets up drivers for the menus and
 * dialogs to come and only then gives the command, because the command waits until they are
 * answered. Results are read from the report, often as the one-line Outline() or as the bands of
 * the current section. Section numbers count from one in report order, and right-clicking a tab
 * makes its section the current one, which Bands() and Height() then describe.
 */
#include "structure_fixture.h"

#include "designer/designsurface/section_designer.h"
#include "designer/sectiondialogs/band_size_dlg.h"
#include "designer/sectiondialogs/col_setup_dlg.h"
#include "designer/sectiondialogs/define_group_dlg.h"
#include "designer/sectiondialogs/group_dlg.h"
#include "designer/sectiondialogs/label_list_dlg.h"
#include "designer/sectiondialogs/page_setup_dlg.h"
#include "designer/sectiondialogs/section_type_dlg.h"
#include "engine/model/fixed_names.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QTest>

#include <cmath>

namespace tessaly::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class SectionCommands : public Designing {
protected:
    /// "A" has the child "B", which has the child "C". "E" is in a frame of "A" and is listed before them.
    void BuildFamily()
    {
        Build([](ReportDocument& built) {
            tsSection& a = Named("A", AddSection(built, "CUSTOMER.DBF"));
            Named("E", AddEmbeddedSection(Band(a, BandType::PageHeader), "PRODUCTS.DBF", {0, 0, 200, 40}));
            tsSection& b = Named("B", AddTriggeredSection(a, "ORDERS.DBF", "CUSTOMER.CUSTNO"));
            Named("C", AddTriggeredSection(b, "ITEMS.DBF", "ORDERS.ORDERNO"));
            Named("D", AddSection(built, "PRODUCTS.DBF"));
        });
        // These places give the section numbers used below: A is 1, E 2, B 3, C 4 and D 5. A
        // failed assertion returns from this helper only, so the test that called it goes on.
        ASSERT_EQ(Outline(), "A E<A B<A C<B D");
    }

    /// The current section's, each as "caption: height, number of objects".
    QStringList Bands() const
    {
        QStringList bands;
        for (const auto& band : report->Section()->aBands)
            bands.append(QString("%1: %2, %3")
                             .arg(band->cCaption)
                             .arg(band->nCanvasHeight)
                             .arg(band->aObjList.size()));
        return bands;
    }

    int Height(BandType type) const { return Band(*report->Section(), type).nCanvasHeight; }
};

TEST_F(SectionCommands, EachKindOfSectionHasItsOwnPopup)
{
    Build([](ReportDocument& built) {
        AddTitleSection(built);
        tsSection& parent = AddSection(built);
        AddTriggeredSection(parent, "ORDERS.DBF", "1");
        AddSummarySection(built);
    });
    const QString tree = "Sections and Tables...";
    EXPECT_THAT(TabItems(1),
                ElementsAre("Add Section...", "Delete Section", "-", "Page Setup...", "-", tree));
    EXPECT_THAT(TabItems(2), ElementsAre("Add Section...", "-", "Own Page Header and Footer", "Page Setup...",
                                         "Columns and Labels...", "-", tree));
    EXPECT_THAT(TabItems(3),
                ElementsAre("Add Section...", "Delete Section", "-", "Own Page Header and Footer",
                            "Print When...", "Trigger...", "Columns and Labels...", "-", "Sort Order...",
                            "Optimize Sort", "Filter...", "Optimize Filter", "-", tree));
    EXPECT_THAT(TabItems(4), ElementsAre("Delete Section", "-", tree));

    // Entries named like the dialogs that they open are still reached from the keyboard.
    for (int section = 1; section <= 4; ++section) {
        // An entry without a mnemonic gives an empty string, and two entries sharing a key make
        // the set smaller than the list; either one fails.
        QStringList keys;
        const MenuDriver reading([&](QMenu& menu) {
            for (const QAction* action : menu.actions()) {
                if (!action->isSeparator())
                    keys << QKeySequence::mnemonic(action->text()).toString();
            }
        });
        RightClickTab(section);
        EXPECT_FALSE(keys.contains(QString())) << section;
        EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size()) << qPrintable(keys.join(' '));
    }

    const auto reading = Drive<tsSectionTypeDlg>([](DialogWindow& dialog) {
        EXPECT_THAT(dialog.List("SectionListBox").Texts(),
                    ElementsAre("Section", "Label Section", "Cross-Tab"));
        EXPECT_FALSE(dialog.Get("TriggeredCheckBox").isVisible());
    });
    ChooseOnTab(1, "Add Section...");
    EXPECT_FALSE(report->RptUpdated());
}

TEST_F(SectionCommands, ANewSectionLandsBehindAllThatBelongsToItsNeighbour)
{
    BuildFamily();
    // The new child of A goes behind C, the last of A's family, and before D, so it becomes number
    // 5.
    Add(1, "Section", "ITEMS", "Customer.Region");
    EXPECT_EQ(Outline(), "A E<A B<A C<B new<A D");
    EXPECT_EQ(report->SectionNo(), 5);
    EXPECT_EQ(Section(1).aSections.back().get(), report->Section());
    EXPECT_TRUE(report->Section()->bTriggerBlk().IsText());
    EXPECT_FALSE(report->Section()->lHdrFtrBands);
    EXPECT_THAT(Window().Undo().Snapshots(), SizeIs(2));

    // Asked for from C's tab but without a trigger, the new section is not put inside the family:
    // it goes behind everything below A. E, number 2, lies in a frame, and its popup offers no
    // adding at all.
    Add(4, "Section", "ITEMS");
    EXPECT_EQ(Outline(), "A E<A B<A C<B new<A new D");
    EXPECT_THAT(TabItems(2), Not(Contains("Add Section...")));
}

TEST_F(SectionCommands, CancellingTheLastQuestionLeavesNoTraceOfANewSection)
{
    BuildFamily();
    // The list of names is compared as well, since a withdrawn section could leave an entry there
    // although the outline looks right.
    const QStringList names = report->aNames;
    const auto cancelling = Drive<tsLabelListDlg>([](DialogWindow& dialog) { Click(dialog, "CancelBtn"); });
    Add(5, "Label Section", "ITEMS", "Products.Prodno");
    EXPECT_EQ(Outline(), "A E<A B<A C<B D");
    EXPECT_EQ(report->aNames, names);
    EXPECT_FALSE(report->RptUpdated());
}

TEST_F(SectionCommands, OneUndoRestoresADeletedSectionWithAllInsideIt)
{
    BuildFamily();
    ChooseOnTab(1, "Delete Section");
    EXPECT_EQ(report->SectionCount(), 5) << "the question was declined";

    user.answers = {Answer::Yes};
    ChooseOnTab(1, "Delete Section");
    EXPECT_EQ(Outline(), "D");
    RunCommand(Window(), Command::Undo);
    EXPECT_EQ(Outline(), "A E<A B<A C<B D");
    // Deleting A took E, B and C with it, and one Undo brought back all four; a second step would
    // leave Undo enabled.
    EXPECT_FALSE(IsEnabled(Window(), Command::Undo));

    user.answers = {Answer::Yes};
    ChooseOnTab(3, "Delete Section");
    EXPECT_EQ(Outline(), "A E<A D");
    // Deleting B, number 3, takes C too, and the section before it becomes the current one, here
    // E.
    EXPECT_EQ(report->SectionNo(), 2);
}

TEST_F(SectionCommands, ThePageOfAParentReachesAllThatItTriggers)
{
    BuildFamily();
    ChooseOnTab(3, "Own Page Header and Footer");
    EXPECT_EQ(Height(BandType::PageFooter), report->nVPixelsPerInch / 2);
    EXPECT_EQ(report->Section()->aBands.back()->nBandType, BandType::PostBody);

    const auto setLeftMargin = [this](int section, const char* inches) {
        const auto typing = Drive<tsPageSetupDlg>([&](DialogWindow& dialog) {
            Type(dialog, "LeftMarginEdit", inches);
            Click(dialog, "OkBtn");
        });
        ChooseOnTab(section, "Page Setup...");
    };
    // The four values are those of A, B, C and D. D serves as the control: A does not trigger it,
    // so it must keep its 1 throughout.
    const auto leftMargins = [this] {
        return std::array{Section(1).LeftMargin(), Section(3).LeftMargin(), Section(4).LeftMargin(),
                          Section(5).LeftMargin()};
    };
    // B has its own page bands by now, but it still follows A until it is given a margin of its
    // own.
    setLeftMargin(1, "2");
    EXPECT_THAT(leftMargins(), ElementsAre(2, 2, 2, 1));
    setLeftMargin(3, "3");
    EXPECT_THAT(leftMargins(), ElementsAre(2, 3, 3, 1));
    // Giving up its own page bands also gives up B's margin: B and C go back to A's 2.
    ChooseOnTab(3, "Own Page Header and Footer");
    EXPECT_THAT(leftMargins(), ElementsAre(2, 2, 2, 1));
    EXPECT_THAT(user.Shown(), IsEmpty()) << "empty bands go without a question";

    // A background band covers the printable page of its section, as a saved report has it when it opens.
    const auto typing = Drive<tsPageSetupDlg>([&](DialogWindow& dialog) {
        Type(dialog, "TopMarginEdit", "3");
        Click(dialog, "LandscapeBtn");
        Click(dialog, "OkBtn");
    });
    ChooseOnTab(1, "Page Setup...");
    for (const tsSection* section : report->Sections()) {
        ASSERT_TRUE(section->oBkgndBand);
        EXPECT_EQ(section->oBkgndBand->nCanvasHeight, section->VPrintAreaExtent()) << section->SectionNo();
    }
}

TEST_F(SectionCommands, PageBandsTakeTheirObjectsOutOfTheSelectionAndTheEdit)
{
    BuildFamily();
    Draw(Command::ToolText, BandType::PageFooter);
    QTest::keyClicks(QApplication::focusWidget(), "Typing");
    ChooseOnTab(1, "Own Page Header and Footer");
    EXPECT_TRUE(Section(1).lHdrFtrBands) << "the question was declined";

    RunCommand(Window(), Command::SelectAll);
    user.answers = {Answer::Yes};
    ChooseOnTab(1, "Own Page Header and Footer");
    // E goes too, because its frame lies in A's page header.
    EXPECT_EQ(Outline(), "A B<A C<B D");
    EXPECT_THAT(Bands(), SizeIs(2));
    EXPECT_THAT(Window().CurrentEditor()->SelectedObjects(), IsEmpty());
    EXPECT_FALSE(IsEnabled(Window(), Command::Copy));
}

TEST_F(SectionCommands, OnlyALayoutWithColumnsChangesTheBands)
{
    Build([](ReportDocument& built) { AddSection(built, "ORDERS.DBF"); });
    const QStringList before = Bands();
    const auto confirming = Drive<tsColSetupDlg>([](DialogWindow& dialog) { Click(dialog, "OkBtn"); });
    ChooseOnTab(1, "Columns and Labels...");
    EXPECT_EQ(Bands(), before);

    const auto typing = Drive<tsColSetupDlg>([](DialogWindow& dialog) {
        Choose(dialog, "LabelNameList", USERDEFINED_REPORT());
        Type(dialog, "ColsEdit", "2");
        Type(dialog, "HeightEdit", "1");
        Type(dialog, "VGapEdit", "0.25\n");
    });
    ChooseOnTab(1, "Columns and Labels...");
    // One label takes 1 inch of height plus the gap of 0.25, so the body is 1.25 inches high,
    // which is 120 rows at 96 to the inch.
    EXPECT_EQ(Height(BandType::Body), report->VPixels(1.25));
    EXPECT_EQ(Height(BandType::PageHeader) + Height(BandType::PageFooter), 0);
    EXPECT_TRUE(Band(Section(1), BandType::Body).lFixedSize);

    // Labels of any height still leave a report that can be saved, with the stack of bands ending where a
    // report file holds the rows of its objects.
    const auto tall =
        Drive<tsColSetupDlg>([](DialogWindow& dialog) { Type(dialog, "HeightEdit", "99999999999\n"); });
    ChooseOnTab(1, "Columns and Labels...");
    EXPECT_EQ(report->Section()->aBands.back()->nCanvasBottom, 99'999);
    EXPECT_EQ(report->Section()->nColHeight, 99'999.999);
    const ScratchDirectory folder;
    EXPECT_TRUE(report->WriteRpt2File(folder.Path("tall.rpt"))) << user.Shown().join('\n').toStdString();
}

TEST_F(SectionCommands, GroupsKeepBandsObjectsAndSubtotalsWhenTheySwapNamesAndPlaces)
{
    Build([](ReportDocument& built) {
        tsSection& section = AddSection(built, "ORDERS.DBF", SectionBandFlags::Body);
        AddGroup(section, "X", "ORDERS.SHIPVIA", 21);
        AddGroup(section, "Y", "ORDERS.CUSTNO", 22);
        AddGroup(section, "Z", "ORDERS.PAID", 23);
        AddVariable(section, "PerX", "0", "PerX + 1", "X");
        AddVariable(section, "PerY", "0", "PerY + 1", "Y");
        AddText(Band(section, GroupFooterType(0)), "End of X");
        AddText(Band(section, GroupHeaderType(2)), "Start of Z");
        // The captions are overwritten so that bands cannot be matched by their wording;
        // afterwards they must read "Header X" and so on again.
        for (const auto& band : section.aBands)
            band->cCaption = "Worded otherwise";
    });
    RunCommand(Window(), Command::SelectAll);
    const auto editing = Drive<tsGroupDlg>([](DialogWindow& dialog) {
        // The inner driver has to exist before the click, as the button opens the second dialog
        // and returns only when that has closed. The line break at the end of the expression
        // confirms it.
        const auto define = [&](const char* button, const QString& name) {
            const auto typing = Drive<tsDefineGroupDlg>([&](DialogWindow& definition) {
                Type(definition, "NameEdit", name);
                Type(definition, "ExpEdit", "Orders.Custno\n");
            });
            Click(dialog, button);
        };
        // The double-click removes Z, and with it the header that holds "Start of Z", so the Z
        // defined further down is a new group with empty bands of height 0.
        DoubleClick(dialog, "GroupListBox", 2);
        // X and Y swap names by way of the free name Z: X becomes Z, Y becomes X, then the first
        // one becomes Y. The old X, with its bands of 21 and "End of X", is now called Y, and the
        // drag puts it second.
        for (const auto& [row, name] : {std::pair{0, "Z"}, {1, "X"}, {0, "Y"}}) {
            Choose(dialog, "GroupListBox", row);
            define("EditBtn", name);
        }
        define("DefineBtn", "Z");
        DragRow(dialog.Get<QListWidget>("GroupListBox"), 1, 0);
        Click(dialog, "OkBtn");
    });
    RunCommand(Window(), Command::Group);

    EXPECT_THAT(Bands(), ElementsAre("Header X: 22, 0", "Header Y: 21, 0", "Header Z: 0, 0", testing::_,
                                     "Footer Z: 0, 0", "Footer Y: 21, 1", "Footer X: 22, 0"));
    const tsBand& footer = Band(Section(1), GroupFooterType(1));
    EXPECT_EQ(footer.aObjList.at(0)->Origin().y(), footer.nCanvasTop);
    EXPECT_THAT(Window().CurrentEditor()->SelectedObjects(), ElementsAre(footer.aObjList[0].get()));
    // A variable follows its group and not the name: PerX belonged to the old X, which is now Y.
    EXPECT_EQ(Section(1).aVars[0].cReset, "Y");
    EXPECT_EQ(Section(1).aVars[1].cReset, "X");
}

TEST_F(SectionCommands, AConditionThatGivesNoLogicalLetsTheSectionPrint)
{
    BuildFamily();
    // Only the first condition gives a false logical. "1 + 2" gives a number, "(" is no valid
    // expression and "" holds none, and all three let the section print. The text is kept as typed
    // in each case.
    for (const auto& [condition, prints] :
         {std::pair{"1 > 2", false}, {"1 + 2", true}, {"(", true}, {"", true}}) {
        user.expressions = {condition};
        ChooseOnTab(5, "Print When...");
        EXPECT_EQ(Section(5).cPrintWhen, condition);
        EXPECT_EQ(Section(5).bPrintWhen().IsTrue(), prints) << condition;
    }
}

TEST_F(SectionCommands, ANewFrameGetsItsSectionInOneUndoStep)
{
    Build([](ReportDocument& built) {
        Named("A", AddSection(built, "CUSTOMER.DBF"));
        Named("Summary", AddSummarySection(built));
    });
    // This driver picks no table, so the frame just drawn has to disappear again.
    const auto cancelling = PickTable({});
    Draw(Command::ToolEmbeddedSection, BandType::Body);
    EXPECT_THAT(Band(Section(1), BandType::Body).aObjList, IsEmpty());

    const auto choosing = PickTable("ORDERS");
    Draw(Command::ToolEmbeddedSection, BandType::Body);
    EXPECT_EQ(Outline(), "A new<A Summary");
    RunCommand(Window(), Command::Undo);
    EXPECT_EQ(Outline(), "A Summary");
    // One Undo reaches the state before both drawings, so the cancelled one added no step, and the
    // frame and its section share one.
    EXPECT_FALSE(IsEnabled(Window(), Command::Undo));
}

TEST_F(SectionCommands, ABandsHeightIsTypedInTheReportsUnit)
{
    BuildFamily();
    Window().SetMetric(true);
    SetHeight(BandType::Body, "2");
    // With metric units on, the typed 2 counts in the unit of VPixelsPerUnit() and not in inches.
    EXPECT_EQ(Height(BandType::Body), 2 * report->VPixelsPerUnit());
    EXPECT_EQ(Band(Section(1), BandType::PageFooter).nCanvasTop,
              Band(Section(1), BandType::Body).nPosition + 1);
}

/// Objects keep their rows in the whole stack of bands, so a tall band pushes those below it down, and a
/// report file holds rows up to 99,999: 1,041.656 inches at 96 pixels to the inch.
TEST_F(SectionCommands, ABandsHeightIsRefusedWhereItWouldPushObjectsBeyondWhatTheReportHolds)
{
    Build([](ReportDocument& built) { AddSection(built, "ORDERS.DBF"); });
    ASSERT_EQ(report->nVPixelsPerInch, 96);
    Draw(Command::ToolRectangle, BandType::PageFooter);
    // 600 inches are 57,600 rows, which leaves too little for the 600 typed for the body next:
    // together they would need 115,200 rows, beyond the 99,999.
    SetHeight(BandType::PageHeader, "600");
    const int header = Height(BandType::PageHeader);
    // The other bands together take the bottom row less the body's height, and the body may fill
    // what is left up to 99,999.
    const int tallest = 99'999 - (report->Section()->aBands.back()->nCanvasBottom - Height(BandType::Body));

    const MenuDriver choosing([](QMenu& menu) { ChooseItem(menu, "Set Size..."); });
    const auto typing = Drive<tsBandSizeDlg>([&](DialogWindow& dialog) {
        Type(dialog, "BandSizeEdit", "600\n");
        // The figure is rounded down to three decimals; rounded up, it could name a height that is
        // refused as well.
        EXPECT_THAT(user.Shown(),
                    ElementsAre(QString("With the other bands of its section, this band cannot be "
                                        "taller than %1.")
                                    .arg(std::floor(1000.0 * tallest / 96) / 1000, 0, 'f', 3)));
        EXPECT_TRUE(dialog.isVisible());
        // The refusal is cleared because ~Designing() accepts no message but a yes-or-no question.
        // The dialog is still open, and 400 inches, 38,400 rows, fit below the header's 57,600.
        user.messages.clear();
        Type(dialog, "BandSizeEdit", "400\n");
    });
    Window().CurrentEditor()->DisplayBandMenu(Band(*report->Section(), BandType::Body), {});
    EXPECT_EQ(Height(BandType::Body), 400 * 96);
    EXPECT_EQ(Height(BandType::PageHeader), header);
    const ScratchDirectory folder;
    EXPECT_TRUE(report->WriteRpt2File(folder.Path("tall.rpt"))) << user.Shown().join('\n').toStdString();
}

} // namespace
} // namespace tessaly::test
