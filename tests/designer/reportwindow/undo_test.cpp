/*
 * Checks Undo, which reads the report back from snapshot files, and that showing or printing a
 * report leaves its saved bytes alone. Loading writes the first snapshot and each
 * SetRptUpdated(true) adds another, so the newest one is the present state and Undo goes to the
 * one before it. The window's ring lists the files in order, oldest first. The tests compare the
 * report's saved bytes, the ring and the files on disk, which must agree also when a snapshot is
 * damaged, missing or cannot be written.
 */
#include "designer/designsurface/tab_bar.h"
#include "engine/drawobjects/picture.h"
#include "engine/printing/ptr_device.h"
#include "harness/designer.h"
#include "harness/dialogs.h"
#include "harness/expectations.h"
#include "harness/host.h"
#include "harness/page_records.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/sql_databases.h"
#include "platform/odbc/sql_connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

#include <algorithm>

namespace tessaly::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct Undo : testing::Test {
    // Looked up on every call, because an Undo reads the report again and a reference kept from
    // before it could dangle. The cast throws if the first object of the band is not a text.
    tsText& Heading() const
    {
        return dynamic_cast<tsText&>(
            *Band(*report.Sections().front(), BandType::PageHeader).aObjList.front());
    }

    // The text has to be set first: SetRptUpdated takes the snapshot, which must hold the new
    // heading.
    void Change(const QString& heading)
    {
        Heading().TextValue = heading;
        report.SetRptUpdated(true);
    }

    QStringList SnapshotsOnDisk() const { return snapshotFolder.entryList({"*.UND"}, QDir::Files); }

    // The order of these members matters: the directory exists before the settings name it as
    // TempPath, and the settings exist before the frame opens a report that writes its first
    // snapshot there.
    ScratchDirectory temporary;
    ScratchSettings settings{"[Environment]\nTempPath=" + temporary.Path().toLocal8Bit()};
    DesignerFrame frame;
    TsReport& report = frame.Build([](ReportDocument& built) {
        tsSection& orders = AddSection(built, "ORDERS.DBF");
        AddText(Band(orders, BandType::PageHeader), "Loaded");
        AddField(Band(orders, BandType::Body), "ORDERS.AMOUNT");
        AddSection(built, "ITEMS.DBF");
    });
    ReportWindow& window = *report.Window();
    // Taken from the path of a real snapshot, which relies on the ring holding one as soon as the
    // report is built.
    QDir snapshotFolder = QFileInfo(window.Undo().Snapshots().back()).dir();
};

TEST_F(Undo, TakesBackAChangeAndKeepsTheCurrentSection)
{
    const QByteArray loaded = Saved(report);
    EXPECT_FALSE(IsEnabled(window, Command::Undo));
    EXPECT_FALSE(IsEnabled(window, Command::Save));

    Change("Changed");
    // Set after the snapshots were written, so section 2 can only survive if Undo keeps the
    // current section rather than one that was stored.
    report.SetSectionNo(2);
    Press(frame, Qt::Key_Z, Qt::ControlModifier);

    EXPECT_EQ(Saved(report), loaded);
    EXPECT_EQ(report.SectionNo(), 2);
    EXPECT_FALSE(IsEnabled(window, Command::Undo));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(Undo, LeavesASavedReportUnsaved)
{
    Change("Changed");
    RunCommand(window, Command::Save);
    EXPECT_FALSE(IsEnabled(window, Command::Save));

    RunCommand(window, Command::Undo);
    // The file on disk now holds "Changed" and the report "Loaded", so there is something to save
    // again.
    EXPECT_TRUE(report.RptUpdated());
    EXPECT_TRUE(IsEnabled(window, Command::Save));
}

TEST_F(Undo, GoesBackTenChangesAndThePreviewFollows)
{
    RunCommand(window, Command::PrintPreview);
    // The preview gets its pages from the event loop, so there is no metafile to read straight
    // after the command.
    ASSERT_TRUE(QTest::qWaitFor([&] { return report.oPrinter->MetaHandle() != nullptr; }));
    // Asks for the metafile each time, as a pointer kept from an earlier call could be that of a
    // page since replaced.
    const auto previewed = [&] { return TextsOf(*report.oPrinter->MetaHandle()).front(); };
    for (const Command command : {Command::PrinterSetup, Command::Print, Command::PrintPreview})
        EXPECT_FALSE(IsEnabled(window, command));

    Change("1");
    const QByteArray afterFirst = Saved(report);
    // The loaded state and eleven changes make twelve states, one more than the ring keeps. The
    // loaded one drops out, which leaves 1 to 11: ten steps back from 11 reach 1, and an eleventh
    // finds nothing.
    for (int change = 2; change <= 11; ++change) {
        Change(QString::number(change));
        // There is no wait here: the preview must have followed by the time the change returns.
        EXPECT_EQ(previewed(), QString::number(change));
    }
    for (int change = 10; change >= 1; --change) {
        ASSERT_TRUE(window.Menu_Undo());
        EXPECT_EQ(previewed(), QString::number(change));
    }
    EXPECT_FALSE(window.Menu_Undo());
    EXPECT_EQ(Saved(report), afterFirst);

    report.oPrinter->_QuitPreview(false);
    EXPECT_TRUE(IsEnabled(window, Command::Print));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(Undo, ClosingEndsThePreviewAndLeavesNoSnapshot)
{
    // With the loaded state these are sixteen snapshots, more than the ring holds, so the files of
    // those pushed out must be deleted too.
    for (int change = 0; change < 15; ++change)
        Change("Changed");
    EXPECT_THAT(SnapshotsOnDisk(), SizeIs(UndoRing::capacity));
    RunCommand(window, Command::PrintPreview);
    ASSERT_TRUE(QTest::qWaitFor([&] { return report.oPrinter->InPreview(); }));

    report.Close();
    EXPECT_FALSE(report.oPrinter->InPreview());
    EXPECT_THAT(SnapshotsOnDisk(), IsEmpty());
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(Undo, ASnapshotThatCannotBeWrittenStaysOutOfTheRing)
{
    Change("First");
    const auto ring = window.Undo().Snapshots();

    // A report file cannot hold this character, so writing the snapshot fails after the heading
    // has changed.
    Change(QString(QChar(0x3a9)));
    EXPECT_THAT(Prompted().messages, SizeIs(1));
    EXPECT_EQ(window.Undo().Snapshots(), ring);
    // The loaded state and "First"; no partly written file is left behind.
    EXPECT_THAT(SnapshotsOnDisk(), SizeIs(2));
}

TEST_F(Undo, ADamagedSnapshotLeavesTheReportAndTheRingAsTheyWere)
{
    Change("Changed");
    const QByteArray present = Saved(report);
    const auto ring = window.Undo().Snapshots();
    // The front is the loaded state, the one that Undo goes to. Cut short, it fails while being
    // read, and the report must not be left half replaced.
    ASSERT_TRUE(QFile::resize(ring.front(), present.size() - 200));

    EXPECT_FALSE(window.Menu_Undo());
    EXPECT_THAT(Prompted().errors, SizeIs(1));
    EXPECT_EQ(Saved(report), present);
    EXPECT_EQ(window.Undo().Snapshots(), ring);
    EXPECT_EQ(report.SectionNo(), 1);
}

TEST_F(Undo, AMissingSnapshotIsPassedOver)
{
    Change("First");
    Change("Second");
    // The ring holds Loaded, First and Second, so index 1 is the step that Undo tries first. That
    // Undo fails and keeps "Second", but it uses up the missing step, and the next one reaches
    // "Loaded".
    QFile::remove(window.Undo().Snapshots()[1]);

    EXPECT_FALSE(window.Menu_Undo());
    EXPECT_EQ(Heading().TextValue, "Second");
    EXPECT_TRUE(window.Menu_Undo());
    EXPECT_EQ(Heading().TextValue, "Loaded");
}

TEST_F(Undo, KeepsThePasswordOutOfPrivateSnapshotsAndInTheReport)
{
    SetPassword(report, "secret");
    const QByteArray password = report.cReportPassword;
    Change("First");
    Change("Second");

    const QString snapshot = window.Undo().Snapshots().back();
    // The heading can be read in the snapshot as plain text, so the file's permissions have to
    // keep other users out.
    EXPECT_TRUE(ReadFile(snapshot).contains("Second"));
    EXPECT_FALSE(QFile::permissions(snapshot).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(window.Menu_Undo());
    // The password has to come through the Undo unchanged.
    EXPECT_EQ(report.cReportPassword, password);
}

TEST_F(Undo, KeepsTheHostsConnections)
{
    const auto connection = std::make_shared<SQLConnection>();
    report.aSQLConnections.AddHostConnection(connection);
    Change("Changed");

    ASSERT_TRUE(window.Menu_Undo());
    ASSERT_THAT(report.aSQLConnections.Entries(), SizeIs(1));
    // The same object, not an equal one: a file cannot hold a live connection, so Undo has to
    // carry it over. The size above shows that it is not entered twice.
    EXPECT_EQ(report.aSQLConnections.Entries().front().connection, connection);
}

TEST(UndoOfPictures, NeverLooksInTheTemporaryDirectory)
{
    DesignerFrame frame;
    TsReport& report = frame.Build([](ReportDocument& built) {
        auto& picture = AddObject<tsPicture>(Band(AddSection(built), BandType::Body), {0, 0, 40, 40});
        picture.cSource = "GONE.BMP";
    });
    const QByteArray loaded = Saved(report);
    // Nothing has changed, but this adds the second snapshot, without which Undo would have
    // nowhere to go.
    report.SetRptUpdated(true);

    ASSERT_TRUE(report.Window()->Menu_Undo());
    // Snapshots lie in the temporary directory, and the picture's name must not pick up that path
    // when it is read from there.
    EXPECT_EQ(Saved(report), loaded);
}

} // namespace
} // namespace tessaly::test

namespace tessaly::test {
namespace {

TEST(DesignerDataFolder, NamesNoTableOrPictureByWhereItWasFound)
{
    // The designer looks in the data folder first; the report keeps the names that it gives, also after an
    // Undo, which reads them again.
    for (const char* sample : {"order-list", "stock-valuation"}) {
        DesignerFrame frame;
        TsReport& report = frame.OpenSample(sample);
        const QByteArray opened = Saved(report);
        EXPECT_FALSE(opened.contains(QDir::toNativeSeparators(SampleData()).toUtf8())) << sample;
        // Any change that Undo can take back would do; the point is that the report is read again
        // from a snapshot.
        RunCommand(*report.Window(), Command::Grid);
        RunCommand(*report.Window(), Command::Undo);
        EXPECT_EQ(Saved(report), opened) << sample;
    }
}

/// Shows each section's tab and scrolls it through from top to bottom.
void ViewEverySection(ReportWindow& window)
{
    tsTabBar& tabs = window.TabBar();
    for (const QRect& tab : tabs.Tabs()) {
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tab.center());
        for (QScrollBar* bar : window.findChildren<QScrollBar*>()) {
            if (bar->orientation() != Qt::Vertical)
                continue;
            // The step is at least 1, since a page step of 0 would never end the loop. With a
            // range of 0 to 250 and a page of 100 it stops at 0, 100 and 200, and the last page
            // shows the rest.
            for (int at = bar->minimum(); at <= bar->maximum(); at += std::max(bar->pageStep(), 1)) {
                bar->setValue(at);
                // The picture is thrown away; grab is called because it makes the canvas paint
                // itself at this position.
                window.Canvas().grab();
            }
            // Where a section is scrolled to is kept with it, as the designer left it.
            bar->setValue(bar->minimum());
        }
    }
}

TEST(DesignView, ShowingAndPreviewingChangesNothingSaved)
{
    // Painting draws a graph at the scale that it chooses for an automatic axis; the report keeps the one
    // that it stores.
    const SqliteDatabase database{"TessalySamples"};
    database.ExecuteScript(SampleData() + "/trading.sql");
    for (const char* sample :
         {"sql-orders", "credit-limits", "large-orders", "mailing-labels", "order-cards", "order-list",
          "payment-status", "product-leaflets", "product-notes", "quarterly-sales", "sales-by-region",
          "sales-graphs", "small-accounts", "statements", "stock-valuation"}) {
        // One sample is protected, and the designer asks for its password.
        struct KnowingThePassword : RecordingPrompts {
            bool AskReportPassword(QWidget*, const QByteArray&) override { return true; }
        } user;
        // Declared before the frame, so the prompts are in place when the sample asks for its
        // password and until the frame is gone.
        const ScopedPrompts asking(user);
        DesignerFrame frame;
        TsReport& report = frame.OpenSample(sample);
        const QByteArray opened = Saved(report);
        ReportWindow& window = *report.Window();
        ViewEverySection(window);
        EXPECT_TRUE(SameBytes(Saved(report), opened)) << sample << ", viewed";

        RunCommand(window, Command::PrintPreview);
        ASSERT_TRUE(QTest::qWaitFor([&] { return report.oPrinter->MetaHandle() != nullptr; })) << sample;
        // Ends the preview before the canvas is viewed again, and before the same printer is used
        // for the runs below.
        report.oPrinter->_QuitPreview(false);
        ViewEverySection(window);
        EXPECT_TRUE(SameBytes(Saved(report), opened)) << sample << ", previewed";

        PtrDevice& device = *report.oPrinter;
        device.PromptForFile = false;
        report.Print({.printFile = frame.files.Path("run.pdf")});
        // Print returns before the run is over, so the outcome is awaited through the event loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return device.LastOutcome() == RunOutcome::Delivered; })) << sample;
        report.PrintExport({.target = QString("HTML"), .fileName = frame.files.Path("run.html")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return device.LastOutcome() == RunOutcome::Delivered; })) << sample;
        ViewEverySection(window);
        EXPECT_TRUE(SameBytes(Saved(report), opened)) << sample << ", printed and exported";
    }
}

TEST(UndoAfterPrinting, KeepsWhatThePrintDialogConfirmed)
{
    // The dialog names the form of the paper, which the report keeps; a later change and its Undo keep it
    // too.
    struct Confirming : RecordingPrompts {
        // Accepts the dialog without touching the block, as a user who only presses OK.
        bool EditPrinterSetup(QWidget*, PrintDialogBlock&) override { return true; }
    };
    DesignerFrame frame;
    TsReport& report = frame.OpenSample("small-accounts");
    ReportWindow& window = *report.Window();
    {
        // The scope ends the confirming prompts straight after Print, so the change and its Undo
        // run without them.
        Confirming user;
        const ScopedPrompts asking(user);
        RunCommand(window, Command::Print);
    }
    // Taken after printing, not after loading, because confirming the dialog is itself what adds
    // the name of the form.
    const QByteArray printed = Saved(report);
    // Without the name in these bytes, the comparison at the end would prove nothing about keeping
    // it.
    ASSERT_TRUE(printed.contains("Letter / ANSI A"));
    RunCommand(window, Command::Grid);
    RunCommand(window, Command::Undo);
    EXPECT_EQ(Saved(report), printed);
}

} // namespace
} // namespace tessaly::test
