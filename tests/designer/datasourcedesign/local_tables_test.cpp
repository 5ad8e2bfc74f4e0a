/*
 * Tests the design of DBF tables: relations between parent and child, index files and tags, seek
 * and while conditions, and a change of driver. Most tests start a report on one table, run a
 * popup entry while drivers operate the dialogs it opens, and then compare both the stored members
 * and the printed rows. Drivers are created before the click that opens their dialog and are
 * nested where one dialog opens another. The printed rows show whether a choice survives saving
 * and reloading.
 */
#include "designer/datasourcedesign/data_source_kinds.h"
#include "designer/datasourcedesign/design_fixture.h"
#include "designer/datasourcedesign/index_change_dlg.h"
#include "designer/datasourcedesign/rdd_relationship_dlg.h"
#include "designer/datasourcedesign/rdd_tag_dlg.h"
#include "engine/printing/ptr_device.h"
#include "harness/controls.h"
#include "harness/dbf_writer.h"
#include "harness/page_records.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QScopeGuard>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class LocalTables : public DesignTest {
protected:
    /// An index of the orders, apart from their production index.
    QString ExtraIndex() const
    {
        // The key 0-SUM sorts by falling sum, so the tag SIZE yields 9, 7, 5 where the records
        // stand as 5, 7, 9. The file's base name differs from that of the table, which keeps it
        // apart from the production index.
        return MakeIndex(scratch.Path("extra.cdx"), "DBFCDX", sources[1].table,
                         {{"CLIENT", "NO", {}}, {"SIZE", "0-SUM", {}}});
    }

    static QString ControllingTag(const tsRDDTable& table)
    {
        // Asks the open work area and not the stored cNtxTag, so a test can compare the two. The
        // area gives the name in capitals.
        return Area(table.nArea).OrderName(Area(table.nArea).ControllingOrder());
    }

    bool ChangeDriver(tsRDDTable& table, int row)
    {
        const auto user = Drive<tsRDDDlg>([&](tsRDDDlg& dialog) { DoubleClick(dialog, "RDDListBox", row); });
        return Run(&table, Text::DriverOption);
    }
};

DialogDriver PicksTag(int row)
{
    // The row is captured by value because the script runs after this function has returned. Rows
    // count from 0.
    return Drive<tsRDDTagDlg>([row](tsRDDTagDlg& dialog) { DoubleClick(dialog, "TagListBox", row); });
}

TEST_F(LocalTables, AChildRelatedThroughATagPrintsItsRowsAfterSaveAndReload)
{
    ASSERT_TRUE(StartOn("Clients"));
    tsRDDTable& orders = AddChild(Primary(), "Orders");
    ShowInBody({"Clients.Name", "Orders.Sum"});

    const auto user = Drive<tsRDDRelationshipDlg>([](tsRDDRelationshipDlg& dialog) {
        EXPECT_EQ(dialog.TextValue("TagText"), "<No tag>");
        EXPECT_FALSE(dialog.Get("ClearBtn").isEnabled());
        // Row 1 is Byno in this chooser, whereas in the one behind the index dialog Byno is row 2,
        // after "<No tag>" and Byid.
        const auto inChooser = PicksTag(1);
        Click(dialog, "ChangeTagBtn");
        // With a tag the child's expression is the key of that tag, here NO, and cannot be edited
        // apart from it.
        EXPECT_FALSE(dialog.Get("ChangeChildBtn").isEnabled());
        EXPECT_THAT(LayoutFaults(dialog), IsEmpty());
        Click(dialog, "OKBtn");
    });
    ASSERT_TRUE(Run(&orders, Text::RelationshipOption));
    EXPECT_EQ(orders.cNtxTag + ' ' + orders.cRelationExp, "Byno NO");
    // Client 1 has the order with sum 7, client 3 those with 5 and 9; client 2 has none and is
    // still printed, with 0.
    EXPECT_THAT(PrintedAfterReload(), ElementsAre("Cole 7", "Abel 0", "Bach 5", "Bach 9"));

    // Now Cole looks for 1 + 2 = 3 and gets the first of the two orders of client 3, with sum 5.
    // Abel and Bach look for 4 and 5, which do not occur.
    prompts.expressions = {"Clients.No + 2"};
    const auto again = Drive<tsRDDRelationshipDlg>([](tsRDDRelationshipDlg& dialog) {
        Click(dialog, "ChangeParentBtn");
        Choose(dialog, "RelTypeCombo", "First matching row only");
        Click(dialog, "OKBtn");
    });
    ASSERT_TRUE(Run(&orders, Text::RelationshipOption));
    EXPECT_THAT(PrintedAfterReload(), ElementsAre("Cole 5", "Abel 0", "Bach 0"));
}

TEST_F(LocalTables, AForeignOrDamagedIndexIsRefusedAndTheChooserStaysOpen)
{
    // Four files are to be refused: an index of the clients, one of the NTX kind, a CDX file cut
    // off after 1100 bytes, and the table itself. The cut file comes from the good one, so the
    // damage is the sole difference.
    const QString foreign =
        MakeIndex(scratch.Path("names.cdx"), "DBFCDX", sources[0].table, {{"N", "NAME", {}}});
    const QString otherKind =
        MakeIndex(scratch.Path("id.ntx"), "DBFNTX", sources[1].table, {{"ID", "ID", {}}});
    const QString good = ExtraIndex();
    const QString cut = scratch.Write("cut.cdx", ReadFile(good).left(1100));
    ASSERT_TRUE(StartOn("Orders"));
    ShowInBody({"Orders.Sum"});

    const auto user = Drive<tsIndexChangeDlg>([&](tsIndexChangeDlg& dialog) {
        const auto inFiles = Drive<QFileDialog>([&](QFileDialog& files) {
            EXPECT_EQ(files.directory(), QFileInfo(sources[1].table).dir()) << "the folder of the table";
            for (const QString& bad : {foreign, otherKind, cut, sources[1].table}) {
                ChooseFile(files, bad);
                EXPECT_TRUE(files.isVisible()) << bad;
            }
            ChooseFile(files, good);
        });
        Click(dialog, "IndexNameBtn");
        // A newly chosen file starts on its first tag; row 2 of the chooser, after "<No tag>" and
        // Client, then selects Size.
        EXPECT_EQ(dialog.TagName(), "Client");
        const auto inChooser = PicksTag(2);
        Click(dialog, "TagNameBtn");
        Click(dialog, "OKBtn");
    });
    ASSERT_TRUE(Run(&Primary(), Text::PrimaryIndexOption));

    EXPECT_EQ(prompts.messages.size(), 4U);
    EXPECT_THAT(prompts.messages, Each(Field(&RecordingPrompts::Message::caption, "Invalid Index")));
    // PrintedAfterReload fails on messages still recorded, so the four expected ones have to go
    // first.
    prompts.messages.clear();
    EXPECT_EQ(ControllingTag(Primary()), "SIZE");
    EXPECT_THAT(PrintedAfterReload(), ElementsAre("9", "7", "5"));
}

TEST_F(LocalTables, TheTagChooserStartsOnTheStoredTagWhateverItsCase)
{
    ASSERT_TRUE(StartOn("Orders"));
    // The file calls the tag BYNO. If the chooser compared case, it would not start on this row,
    // and OK without a selection could not give "Byno" back.
    ASSERT_TRUE(Primary().SetIndexTag("Byno", Primary().cNtx));
    tsIndexChangeDlg dialog(nullptr, Primary());
    Open(dialog);

    const auto user = Drive<tsRDDTagDlg>([](tsRDDTagDlg& chooser) {
        EXPECT_THAT(chooser.List("TagListBox").Texts(), ElementsAre("<No tag>", "Byid\t\tID", "Byno\t\tNO"));
        Click(chooser, "OKBtn");
    });
    Click(dialog, "TagNameBtn");
    EXPECT_EQ(dialog.TagName(), "Byno");
}

TEST_F(LocalTables, ATypedIndexIsTestedOnlyWhileThereIsATag)
{
    ASSERT_TRUE(StartOn("Orders"));
    ASSERT_TRUE(Primary().SetIndexTag("Byno", Primary().cNtx));
    tsIndexChangeDlg dialog(nullptr, Primary());
    Open(dialog);
    // Typing into the edit, unlike choosing a file, does not test the index at once; that is left
    // to OKBtn.
    const auto overtype = [&](const QString& file) {
        dialog.Focus("IndexNameEdit");
        QTest::keyClicks(&dialog.Get("IndexNameEdit"), file);
        Click(dialog, "OKBtn");
    };

    // The typed file opens but lacks the stored tag, so its first tag takes over.
    overtype(ExtraIndex());
    EXPECT_EQ(dialog.TagName(), "CLIENT") << "the file has no tag Byno";

    Open(dialog);
    // This file cannot be opened. The first OK drops the tag and keeps the dialog open; the second
    // finds no tag to test and accepts the name, without a message either time.
    overtype("elsewhere.cdx");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.TagName(), "");
    Click(dialog, "OKBtn");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_THAT(prompts.Shown(), IsEmpty());
}

TEST_F(LocalTables, ClearFallsBackOnTheProductionIndexOnlyWhenConfirmed)
{
    ASSERT_TRUE(StartOn("Clients"));
    tsRDDTable& orders = AddChild(Primary(), "Orders");
    const QString extra = ExtraIndex();
    ASSERT_TRUE(orders.UseIndex(extra, OpenFailure::Shown) && orders.SetIndexTag("Client", extra));
    // Returns the stored file, the stored tag and the tag in force after the dialog has closed.
    // Cancelling must leave the three as they were; confirming restores orders.cdx with no tag and
    // no controlling order.
    const auto clearAnd = [&](const char* button) {
        const auto user = Drive([&](DialogWindow& dialog) {
            Click(dialog, "ClearBtn");
            Click(dialog, button);
        });
        Run(&orders, Text::RelationshipOption);
        return QStringList{orders.cNtx, orders.cNtxTag, ControllingTag(orders)};
    };

    EXPECT_THAT(clearAnd("CancelBtn"), ElementsAre(extra, "Client", "CLIENT"));
    EXPECT_THAT(clearAnd("OKBtn"), ElementsAre(scratch.Path("orders.cdx"), "", ""));
}

TEST_F(LocalTables, AnNtxIndexGivesTheChildItsKeyAndHasNoTagsToChoose)
{
    const QString index =
        MakeIndex(scratch.Path("client.ntx"), "DBFNTX", sources[1].table, {{"CLIENT", "NO", {}}});
    // Both drivers read the same DBF file, so changing the row is enough, provided it happens
    // before StartOn. An NTX file holds a single order, hence no tag to choose, and its key NO
    // becomes the child's expression.
    sources[1].driver = "DBFNTX";
    ASSERT_TRUE(StartOn("Clients"));
    tsRDDTable& orders = AddChild(Primary(), "Orders");
    ShowInBody({"Clients.Name", "Orders.Sum"});

    const auto user = Drive<tsRDDRelationshipDlg>([&](tsRDDRelationshipDlg& dialog) {
        const auto inFiles = Drive<QFileDialog>([&](QFileDialog& files) { ChooseFile(files, index); });
        Click(dialog, "ChangeIndexBtn");
        EXPECT_FALSE(dialog.Get("ChangeTagBtn").isEnabled());
        EXPECT_FALSE(dialog.Get("ChangeChildBtn").isEnabled());
        Click(dialog, "OKBtn");
    });
    ASSERT_TRUE(Run(&orders, Text::RelationshipOption));
    EXPECT_EQ(orders.cRelationExp, "NO");
    EXPECT_THAT(PrintedAfterReload(), ElementsAre("Cole 7", "Abel 0", "Bach 5", "Bach 9"));
}

TEST_F(LocalTables, SeekAndWhileLimitTheRows)
{
    ASSERT_TRUE(StartOn("Orders"));
    ASSERT_TRUE(Primary().SetIndexTag("Byid", Primary().cNtx));
    ShowInBody({"Orders.Id"});
    // In the order of Byid the seek starts at 11 and the condition stops before 12, which leaves
    // one row. The two answers are then used up, so the third prompt returns nothing and the
    // condition stays.
    prompts.expressions = {"11", "Orders.Id < 12"};

    EXPECT_TRUE(Run(&Primary(), Text::SeekOption));
    EXPECT_TRUE(Run(&Primary(), Text::WhileOption));
    EXPECT_FALSE(Run(&Primary(), Text::WhileOption));
    EXPECT_THAT(PrintedAfterReload(), ElementsAre("11"));
}

TEST_F(LocalTables, ADriverThatFailsLeavesTableAndIndexAsTheyWere)
{
    // The list is shared by the whole program, so it is rebuilt even when an ASSERT leaves the
    // test early.
    const auto restore = qScopeGuard(InitTsDataSourceList);
    SetTsDataSourceList(
        {{"SQL", "", ""}, {"Broken", "DBFXYZ", ""}, {"Same", "DBFCDX", ""}, {"Other", "DBFNTX", ""}});
    ASSERT_TRUE(StartOn("Orders"));
    const QString extra = ExtraIndex();
    ASSERT_TRUE(Primary().UseIndex(extra, OpenFailure::Shown) && Primary().SetIndexTag("Size", extra));
    ShowInBody({"Orders.Sum"});

    // The dialog leaves out the SQL entry, so row 0 is "Broken", row 1 "Same" and row 2 "Other".
    // The first fails with a message; the second is the present driver and changes nothing,
    // silently.
    EXPECT_FALSE(ChangeDriver(Primary(), 0));
    EXPECT_FALSE(ChangeDriver(Primary(), 1));
    EXPECT_THAT(prompts.Shown(), ElementsAre(tsLangString(Text::DriverKept)));
    EXPECT_THAT((QStringList{Primary().cDriver, Primary().cNtx, ControllingTag(Primary())}),
                ElementsAre("DBFCDX", extra, "SIZE"));
    EXPECT_FALSE(report->RptUpdated());

    EXPECT_TRUE(ChangeDriver(Primary(), 2));
    // The joined text equals the driver's name only if index and tag are both empty. The preview
    // then shows 5 7 9, the order of the records, instead of the 9 7 5 of the tag Size.
    EXPECT_EQ(Primary().cDriver + Primary().cNtx + Primary().cNtxTag, "DBFNTX");
    report->PrintPreview({}, {.window = PreviewWindowKind::MdiChild});
    ASSERT_TRUE(QTest::qWaitFor([&] { return report->oPrinter->MetaHandle() != nullptr; }));
    EXPECT_EQ(TextsOf(*report->oPrinter->MetaHandle()).join(' ').simplified(), "5 7 9");
}

} // namespace
} // namespace tessaly::test
