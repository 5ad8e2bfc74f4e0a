/*
 * Checks the dialog that shows sections and their tables as a tree: dragging, deleting, undoing
 * and closing. Every test starts from the outline "T A E<A B<A C<B D<A F S". Rows are found by
 * section name through RowOf(), because tables have rows of their own and row numbers therefore
 * differ from section numbers. Scripts act on the open dialog, and the report is then checked for
 * what became of it.
 */
#include "structure_fixture.h"

#include "designer/datasourcedesign/data_source_tree.h"
#include "designer/structure/section_cfg_dlg.h"
#include "engine/datasources/data_source.h"
#include "engine/datasources/rdd_table.h"
#include "engine/printing/ptr_device.h"

#include <QMenu>
#include <QTest>

namespace tessaly::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class SectionTree : public Designing {
protected:
    SectionTree()
    {
        Build([](ReportDocument& built) {
            Named("T", AddTitleSection(built));
            tsSection& a = Named("A", AddSection(built, "CUSTOMER.DBF"));
            Named("E", AddEmbeddedSection(Band(a, BandType::Body), "PRODUCTS.DBF", {0, 0, 200, 40}));
            tsSection& b = Named("B", AddTriggeredSection(a, "ORDERS.DBF", "CUSTOMER.CUSTNO"));
            Named("C", AddTriggeredSection(b, "ITEMS.DBF", "ORDERS.ORDERNO"));
            Named("D", AddTriggeredSection(a, {}, "CUSTOMER.REGION"));
            Named("F", AddSection(built));
            Named("S", AddSummarySection(built));
        });
    }

    static DataSourceTree& Tree(const Form& dialog) { return dialog.Get<DataSourceTree>("DSListBox"); }

    // Finding a row also selects it, since its number is read back from the selection. The name
    // has to exist in the report.
    int RowOf(const Form& dialog, const QString& name) const
    {
        const auto section = std::ranges::find(report->Sections(), name, &tsSection::cColLabelName);
        EXPECT_TRUE(Tree(dialog).SelectObject(static_cast<tsBaseSection*>(*section)));
        return Tree(dialog).CurrentItemNo();
    }

    void Delete(const Form& dialog, const QString& name)
    {
        user.answers = {Answer::Yes};
        const MenuDriver choosing([](QMenu& menu) { ChooseItem(menu, "Delete Section"); });
        RightClickRow(Tree(dialog), RowOf(dialog, name));
    }
};

TEST_F(SectionTree, ClosingItTellsOfAnInvalidSeekOnce)
{
    Section(2).DataSource()->SetSeekExpression("CUSTNO +");
    user.errors.clear();
    const auto closing = Drive<tsSectionCfgDlg>([](DialogWindow& dialog) { Click(dialog, "CloseBtn"); });
    RunCommand(Window(), Command::Sections);
    ASSERT_EQ(user.errors.size(), 1);
    EXPECT_TRUE(user.errors.front().contains("CUSTNO +"));
    // The error was wanted here, so it is cleared before ~Designing() insists on an empty list.
    user.errors.clear();
}

TEST_F(SectionTree, ASectionIsDroppedOnlyOnASiblingAndTakesItsFamilyAlong)
{
    const auto dragging = Drive<tsSectionCfgDlg>([this](DialogWindow& dialog) {
        const auto drag = [&](const char* dragged, const char* target) {
            DragRow(Tree(dialog), RowOf(dialog, dragged), RowOf(dialog, target));
            return Outline();
        };
        const QString start = "T A E<A B<A C<B D<A F S";
        // Each pair fails for its own reason: the title keeps its place, F and B have different
        // parents, and so have C and D. E sits in a frame of A while B and D are triggered by A,
        // so they do not count as siblings either.
        for (const auto& [dragged, target] :
             {std::pair{"T", "F"}, {"F", "T"}, {"F", "B"}, {"C", "D"}, {"E", "B"}, {"D", "E"}})
            EXPECT_EQ(drag(dragged, target), start) << dragged << " on " << target;
        EXPECT_FALSE(report->RptUpdated());

        // A section dragged down lands behind the target and its family, one dragged up lands
        // before the target. B therefore goes behind D here with C in tow, and the same drag
        // further down puts it back in front.
        EXPECT_EQ(drag("B", "D"), "T A E<A D<A B<A C<B F S");
        // The parent's own list is reordered along with the report's. E, being in a frame, is not
        // in that list, so D comes first.
        EXPECT_EQ(Section(2).aSections.front()->cColLabelName, "D");
        EXPECT_EQ(drag("A", "F"), "T F A E<A D<A B<A C<B S");
        // The dragged section stays current under its new number: A was 2 and is now 3.
        EXPECT_EQ(report->SectionNo(), 3);
        EXPECT_EQ(drag("F", "A"), "T A E<A D<A B<A C<B F S");
        EXPECT_EQ(drag("B", "D"), start);
        EXPECT_EQ(drag("F", "A"), "T F A E<A B<A C<B D<A S");

        Choose(dialog, "DSListBox", RowOf(dialog, "A") + 1);
        EXPECT_THAT(dialog.TextValue("StatusText").toUpper().toStdString(), HasSubstr("CUSTOMER.DBF"));
        EXPECT_THAT(LayoutFaults(dialog), IsEmpty());
        SaveImage(dialog, "section_tree");
        Click(dialog, "CloseBtn");
    });
    RunCommand(Window(), Command::Sections);

    // The last drag started from the opening order, so undoing it has to lead back there.
    RunCommand(Window(), Command::Undo);
    EXPECT_EQ(Outline(), "T A E<A B<A C<B D<A F S") << "the order is that of the file too";
}

TEST_F(SectionTree, EachChangeInItIsOneUndoStepAndLookingIsNone)
{
    report->SetSectionNo(3);
    const auto looking = Drive<tsSectionCfgDlg>([](DialogWindow& dialog) { Click(dialog, "CloseBtn"); });
    RunCommand(Window(), Command::Sections);
    EXPECT_FALSE(report->RptUpdated());
    EXPECT_FALSE(IsEnabled(Window(), Command::Save));
    EXPECT_FALSE(IsEnabled(Window(), Command::Undo));

    const auto deleting = Drive<tsSectionCfgDlg>([this](DialogWindow& dialog) {
        user.answers = {Answer::Yes};
        const MenuDriver choosing([](QMenu& menu) { ChooseItem(menu, "Delete"); });
        // The row below A is that of its table, so this deletes CUSTOMER and leaves the section.
        RightClickRow(Tree(dialog), RowOf(dialog, "A") + 1);
        Click(dialog, "CloseBtn");
    });
    RunCommand(Window(), Command::Sections);
    ASSERT_EQ(Section(2).DataSource()->oPrimary, nullptr);
    EXPECT_TRUE(IsEnabled(Window(), Command::Save));
    // B and D are triggered by fields of CUSTOMER and report one error each; C is triggered by a
    // field of ORDERS and reports none.
    EXPECT_THAT(user.errors, testing::SizeIs(2)) << "the triggers below name the table";
    user.errors.clear();

    RunCommand(Window(), Command::Undo);
    ASSERT_NE(Section(2).DataSource()->oPrimary, nullptr);
    EXPECT_EQ(Section(2).DataSource()->oPrimary->AbstractName().toUpper(), "CUSTOMER");
    EXPECT_EQ(report->SectionNo(), 3);
    EXPECT_FALSE(IsEnabled(Window(), Command::Undo));
}

TEST_F(SectionTree, APopupMayDeleteItsOwnSectionAndCloseThenAnswersTheChange)
{
    const auto deleting = Drive<tsSectionCfgDlg>([this](DialogWindow& dialog) {
        Delete(dialog, "A");
        // T, F and S are left with one row each, as F has no table.
        EXPECT_EQ(Tree(dialog).count(), 3);
        dialog.close();
    });
    EXPECT_EQ(tsSectionCfgDlg(&Window(), *report).Show(), 1);
    EXPECT_EQ(Outline(), "T F S");

    const auto looking = Drive<tsSectionCfgDlg>([](DialogWindow& dialog) {
        RightClickRow(Tree(dialog), 0);
        Click(dialog, "CloseBtn");
    });
    EXPECT_EQ(tsSectionCfgDlg(&Window(), *report, false).Show(), 0);
}

TEST_F(SectionTree, AnOpenPreviewOutlivesTheSectionThatItShows)
{
    RunCommand(Window(), Command::PrintPreview);
    ASSERT_TRUE(QTest::qWaitFor([this] { return report->oPrinter->InPreview(); }));
    const auto deleting = Drive<tsSectionCfgDlg>([this](DialogWindow& dialog) { Delete(dialog, "A"); });
    RunCommand(Window(), Command::Sections);
    // The deletion may show in the outline only after the command has returned, so the test waits
    // while events are handled.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Outline() == "T F S"; }));
    EXPECT_TRUE(report->oPrinter->InPreview());
}

} // namespace
} // namespace tessaly::test
