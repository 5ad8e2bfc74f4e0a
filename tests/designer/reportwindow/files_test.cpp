/*
 * Follows a report through loading, creation, saving and closing in the designer. A test sets up
 * the drivers that play the expected dialogs, then makes the call that brings those dialogs up.
 * Results are read from the report's fields, its window and the bytes on disk, where Saved(report)
 * gives the content a correct file must have. Questions that go through the recording prompts take
 * their answers from a queue and are kept, so a test can also check that nothing was asked.
 */
#include "designer/datasourcedesign/database_dlg.h"
#include "designer/sectiondialogs/cross_tab_dlg.h"
#include "designer/sectiondialogs/label_list_dlg.h"
#include "engine/support/language.h"
#include "harness/controls.h"
#include "harness/dbf_writer.h"
#include "harness/designer.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "platform/runtime/error.h"
#include "ui/prompts/dialog_prompts.h"
#include "ui/prompts/report_log_dlg.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The table name is captured by copy because the driver outlives this call. The caller keeps the
// returned driver in a variable until the dialog has been played.
auto ChooseTable(const QString& table)
{
    return Drive<tsDatabaseDlg>([table](tsDatabaseDlg& dialog) {
        Choose(dialog, "DBaseBox", table);
        Click(dialog, "OkBtn");
    });
}

bool StartOnOrders(TsReport& report)
{
    const auto user = ChooseTable("ORDERS");
    return report.NewRpt();
}

// Built without a window and returned as bytes, so that each test can write it under a name of its
// own. The password is lower case, which the test of wrong passwords depends on.
QByteArray ProtectedReport()
{
    ReportDocument report;
    AddSection(report, "ORDERS.DBF");
    SetPassword(report, "secret");
    return Saved(report);
}

auto TypePassword(const QString& password)
{
    return Drive<tsReportLogDlg>([password](tsReportLogDlg& dialog) {
        Type(dialog, "Password", password);
        Click(dialog, "OkBtn");
    });
}

TEST(Loading, AProtectedReportNeedsItsPasswordAndSaysWhenItIsWrong)
{
    DesignerFrame frame;
    const QString file = frame.files.Write("protected.rpt", ProtectedReport());
    TsReport& report = frame.AddReport();
    // Overrides the message alone. The password dialog still comes from DialogPrompts as a real
    // dialog, which the drivers below can then play.
    struct : DialogPrompts {
        Answer ShowMessage(QWidget*, MessageKind, const QString& caption, const QString& message) override
        {
            shown += caption + ": " + message;
            return Answer::Ok;
        }
        QStringList shown;
    } dialogs;
    const ScopedPrompts asking(dialogs);

    {
        // The block ends this driver before the loop sets up others for the same kind of dialog.
        // Cancelling makes the load fail without a message.
        const auto user = Drive<tsReportLogDlg>([](tsReportLogDlg& dialog) { Click(dialog, "CancelBtn"); });
        EXPECT_FALSE(report.LoadRpt(file));
        EXPECT_THAT(dialogs.shown, IsEmpty());
    }
    // The first password differs from the right one in the case of one letter and must be refused.
    // The visibility check at the top of each pass covers the load before it: the window is still
    // hidden after the cancel and after the wrong password.
    for (const QString password : {"Secret", "secret"}) {
        EXPECT_FALSE(report.Window()->isVisible());
        const auto user = TypePassword(password);
        EXPECT_EQ(report.LoadRpt(file), password == "secret");
    }
    // Exactly one message for three loads: none for the cancel, one for "Secret", none for
    // "secret".
    EXPECT_THAT(dialogs.shown,
                ElementsAre("Protected Report: The password is wrong, so the report has not been opened."));
    EXPECT_TRUE(report.IsValid());
    EXPECT_TRUE(report.Window()->isVisible());
    EXPECT_EQ(report.Window()->windowTitle(), file);
}

TEST(Loading, AFailureLeavesNothingToBeSavedOverTheFile)
{
    DesignerFrame frame;
    const QByteArray sample = Saved(frame.OpenSample("statements"));
    TsReport& report = frame.AddReport();

    // Two ways to fail: a protected report for which no password is entered here, and a sample
    // that lacks its last 100 bytes. The same report object takes both, so what the first failure
    // leaves behind would show as well.
    for (const QByteArray& content : {ProtectedReport(), sample.chopped(100)}) {
        EXPECT_FALSE(report.LoadRpt(frame.files.Write("other.rpt", content)));
        EXPECT_THAT(report.Sections(), IsEmpty());
        // With the file name still set, a later save would go over a file whose content was never
        // loaded.
        EXPECT_EQ(report.cRptFile, "");
        EXPECT_EQ(report.cReportTitle, "");
        EXPECT_TRUE(report.cReportPassword.isEmpty());
    }
    // Matches the end of the file name and the start of the position, leaving out the folder and
    // the byte number.
    EXPECT_THAT(Prompted().Shown().join('|').toStdString(),
                testing::HasSubstr("other.rpt\", the record at byte"));
}

TEST(NewReport, StartsAfreshAfterACancel)
{
    DesignerFrame frame;
    TsReport& report = frame.AddReport();
    ReportWindow& window = *report.Window();
    const auto cancelling = Drive<tsDatabaseDlg>([](tsDatabaseDlg& dialog) { Click(dialog, "CancelBtn"); });

    // A cancelled table dialog leaves the window visible but the report not valid. The same report
    // must then still be able to start, for which StartOnOrders brings a driver of its own.
    EXPECT_FALSE(report.NewRpt());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(report.IsValid());

    EXPECT_TRUE(StartOnOrders(report));
    EXPECT_EQ(report.SectionCount(), 1);
    EXPECT_TRUE(report.IsValid() && report.lProofOn && !report.lGridOn);
    // A new report can be saved at once although there is nothing to undo yet.
    EXPECT_TRUE(IsEnabled(window, Command::Save));
    EXPECT_FALSE(IsEnabled(window, Command::Undo));
    EXPECT_TRUE(IsEnabled(window, Command::Order));
    EXPECT_EQ(window.windowTitle(), "Untitled");
}

TEST(NewReport, OfLabelsAsksForTheFormatBeforeItShows)
{
    DesignerFrame frame;
    TsReport& report = frame.AddReport();
    const auto cancelling = Drive<tsLabelListDlg>([](tsLabelListDlg& dialog) { Click(dialog, "CancelBtn"); });
    EXPECT_FALSE(report.NewLabelRpt());
    // Unlike a plain new report, whose window is visible even after a cancel, a label report stays
    // hidden when its format is not chosen.
    EXPECT_FALSE(report.Window()->isVisible());

    // One call brings up both the format list and the table dialog, so both drivers must be
    // waiting. Each is tied to its dialog by type.
    const auto format = Drive<tsLabelListDlg>([](tsLabelListDlg& dialog) { Click(dialog, "OkBtn"); });
    const auto table = ChooseTable("CUSTOMER");
    ASSERT_TRUE(report.NewLabelRpt());
    EXPECT_EQ(report.SectionCount(), 1);
    EXPECT_TRUE(report.Section()->FixedLabelSection());
}

TEST(NewReport, OfACrossTabGetsItsFields)
{
    DesignerFrame frame;
    TsReport& report = frame.AddReport();
    const auto table = ChooseTable("ORDERS");
    const auto definition = Drive<tsCrossTabDlg>([](tsCrossTabDlg& dialog) {
        Type(dialog, "RowExp", "Orders.ShipVia");
        Type(dialog, "ColumnExp", "Orders.Ordered");
        Type(dialog, "SummaryExp", "Orders.Amount");
        Click(dialog, "OkBtn");
    });
    ASSERT_TRUE(report.NewCrossTabRpt());
    SaveImage(frame, "new_cross_tab");
    EXPECT_THAT(Band(*report.Section(), BandType::Body).aObjList, SizeIs(2));
    // Ordering is not offered for a cross tab, while a plain new report on the same table has it
    // enabled.
    EXPECT_FALSE(IsEnabled(*report.Window(), Command::Order));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(Saving, AnUnnamedReportAsksForItsName)
{
    DesignerFrame frame;
    TsReport& report = frame.AddReport();
    ASSERT_TRUE(StartOnOrders(report));
    report.cReportTitle = "Orders";
    Open(frame);

    // The name is chosen without an extension. The file expected below carries the one from the
    // language texts, and the title shows the path followed by the report title in braces.
    const auto user =
        Drive<QFileDialog>([&](QFileDialog& dialog) { ChooseFile(dialog, frame.files.Path("first")); });
    Press(frame, Qt::Key_S, Qt::ControlModifier);

    const QString file = frame.files.Path("first" + tsLangString(Text::ReportExtension));
    EXPECT_EQ(ReadFile(file), Saved(report));
    EXPECT_EQ(report.Window()->windowTitle(), file + " {Orders}");
    EXPECT_FALSE(report.RptUpdated());
}

TEST(Saving, AsksBeforeReplacingTheFileThatGetsTheExtension)
{
    DesignerFrame frame;
    TsReport& report = frame.OpenSample("order-list");
    const QString existing = frame.files.Write("old.rpt", "precious");

    // No must leave the old file as it was and Yes must replace it. The expectations compare two
    // conditions, so each pass checks its own outcome with the same lines.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        Prompted().answers = {answer};
        const auto user = Drive<QFileDialog>([&](QFileDialog& dialog) {
            // Without a suffix the dialog sees only "old", which does not exist, and has no reason
            // to ask. The question about "old.rpt" must therefore come from the designer once it
            // has added the extension.
            dialog.setDefaultSuffix({}); // as under the filter for all files
            ChooseFile(dialog, frame.files.Path("old"));
        });
        EXPECT_EQ(report.Window()->Menu_RptSaveAs(), answer == Answer::Yes);
        EXPECT_EQ(ReadFile(existing) == "precious", answer == Answer::No);
    }
    // The count covers both passes, one question in each.
    EXPECT_THAT(Prompted().messages, SizeIs(2));
}

/// A table of the report is no place to save it: the dialog says so and stays open, and asks nothing about
/// replacing the table.
TEST(Saving, RefusesATableOfTheReportBeforeAskingToReplaceIt)
{
    DesignerFrame frame;
    const QString table =
        MakeTable(frame.files.Path("PEOPLE.DBF"), "DBFNTX", Structure("NAME C 8"), {{"Al"}});
    const QByteArray rows = ReadFile(table);
    TsReport& report = frame.Build([&](ReportDocument& built) { AddSection(built, table); });

    int questions = 0;
    // Watches for a message box that should not appear. If one does, it is counted and accepted,
    // so the test fails on the count instead of waiting for an answer.
    DialogDriver replacing([](QDialog& dialog) { return dynamic_cast<QMessageBox*>(&dialog) != nullptr; },
                           [&](QDialog& dialog) {
                               ++questions;
                               dialog.accept();
                           });
    replacing.MayNotCome();
    // A new file of the name in another case would be found in the table's place.
    for (const QString& chosen : {table, frame.files.Path("people.dbf")}) {
        // Cleared in each pass so that the size of 1 below counts this pass alone.
        Prompted().messages.clear();
        const auto user = Drive<QFileDialog>([&](QFileDialog& dialog) {
            ChooseFile(dialog, chosen);
            // The refused choice leaves the dialog open, so the script has to reject it, and that
            // makes the command return false.
            EXPECT_TRUE(dialog.isVisible());
            dialog.reject();
        });
        EXPECT_FALSE(report.Window()->Menu_RptSaveAs());
        EXPECT_EQ(questions, 0);
        ASSERT_THAT(Prompted().messages, SizeIs(1));
        // The message names the table by its real path, also when the lower case name was chosen.
        EXPECT_THAT(Prompted().messages[0].text.toStdString(), testing::HasSubstr(table.toStdString()));
    }
    EXPECT_EQ(ReadFile(table), rows);
    EXPECT_FALSE(QFile::exists(frame.files.Path("people.dbf")));
}

TEST(Saving, SavesAsExactlyTheNameGivenAndAsksAboutNoFileOfAnotherCase)
{
    DesignerFrame frame;
    TsReport& report = frame.OpenSample("order-list");
    // Differs from the target only in case. The test needs a file system that keeps "OTHER.RPT"
    // and "other.rpt" apart.
    const QString other = frame.files.Write("OTHER.RPT", "precious");
    const QString file = frame.files.Path("other.rpt");

    // Typed with and without the extension, the name must lead to the same file.
    for (const QString& typed : {file, frame.files.Path("other")}) {
        const auto user = Drive<QFileDialog>([&](QFileDialog& dialog) {
            dialog.setDefaultSuffix({});
            ChooseFile(dialog, typed);
        });
        EXPECT_TRUE(report.Window()->Menu_RptSaveAs()) << typed.toStdString();
        EXPECT_EQ(ReadFile(file), Saved(report));
        EXPECT_EQ(report.cRptFile, file);
        // Removed so that the second pass does not meet the file of the first, which would rightly
        // raise a question about replacing it.
        ASSERT_TRUE(QFile::remove(file));
    }
    EXPECT_EQ(ReadFile(other), "precious");
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(Saving, AsksBeforeGoingOverWhatAnotherDesignerSaved)
{
    DesignerFrame frame;
    TsReport& first = frame.OpenSample("order-list");
    const QString file = first.cRptFile;
    TsReport& second = frame.AddReport();
    ASSERT_TRUE(second.LoadRpt(file));
    // Plain dialog prompts, not recording ones, so that the question appears as a message box the
    // driver can read and answer.
    DialogPrompts dialogs;
    const ScopedPrompts asking(dialogs);

    // Saves a change in the designer, answering a question about the file with `button` if one comes.
    const auto save = [](TsReport& report, QMessageBox::StandardButton button) {
        // Stays empty when no box comes, which is how the calls below tell a silent save from one
        // that asked.
        QString asked;
        {
            auto user = Drive<QMessageBox>([&](QMessageBox& box) {
                asked = box.windowTitle() + ": " + box.text();
                box.button(button)->click();
            });
            user.MayNotCome();
            // Switching the grid changes the report, so that there is something to save.
            RunCommand(*report.Window(), Command::Grid);
            RunCommand(*report.Window(), Command::Save);
        }
        return asked;
    };

    // Nobody has touched the file since it was opened, so the first save is silent. It makes the
    // file newer than what the second report loaded, and the second report's save must ask.
    EXPECT_EQ(save(first, QMessageBox::No), "");
    const QByteArray firsts = ReadFile(file);
    const std::string question = "Save Report: " + file.toStdString() +
                                 " has been changed by another program since it was opened or last saved "
                                 "here.\nDo you want to save over those changes?";
    EXPECT_EQ(save(second, QMessageBox::No).toStdString(), question);
    EXPECT_EQ(ReadFile(file), firsts);
    // After No the change is still pending and can be saved later.
    EXPECT_TRUE(second.RptUpdated());
    EXPECT_TRUE(IsEnabled(*second.Window(), Command::Save));

    EXPECT_EQ(save(second, QMessageBox::Yes).toStdString(), question);
    EXPECT_EQ(ReadFile(file), Saved(second));
    EXPECT_FALSE(second.RptUpdated());
    // The save answered with Yes becomes the state to compare with, so the next one has nothing to
    // ask about.
    EXPECT_EQ(save(second, QMessageBox::No), "");
    EXPECT_EQ(ReadFile(file), Saved(second));

    // Its permissions and links changed, what it holds did not.
    const QByteArray name = QFile::encodeName(file);
    // Changing the mode and adding or removing a hard link update the inode's change time but not
    // the content. A check based on that time alone would ask here without cause.
    ASSERT_EQ(chmod(name.constData(), 0640), 0);
    ASSERT_EQ(link(name.constData(), (name + ".kept").constData()), 0);
    ASSERT_EQ(unlink((name + ".kept").constData()), 0);
    EXPECT_EQ(save(second, QMessageBox::No), "");
    EXPECT_EQ(ReadFile(file), Saved(second));

    // A program that writes the file in place, keeping its inode.
    QFile other(file);
    ASSERT_TRUE(other.open(QIODevice::Append));
    other.write("\r\n");
    other.close();
    // The appended two bytes are news to both reports. The second declines and leaves the file
    // alone. The first, which last saved before all of this, is asked too and goes over it.
    EXPECT_EQ(save(second, QMessageBox::No).toStdString(), question);
    EXPECT_EQ(save(first, QMessageBox::Yes).toStdString(), question);
    EXPECT_EQ(ReadFile(file), Saved(first));
    // The declined save left a change pending, and the mark is cleared before the frame goes.
    second.SetRptUpdated(false);
}

TEST(Closing, AsksAboutUnsavedChanges)
{
    // Each answer gets a fresh frame and report, while the recorded messages add up over the
    // passes to the three expected at the end.
    for (const Answer answer : {Answer::Cancel, Answer::No, Answer::Yes}) {
        DesignerFrame frame;
        std::vector<ReportDocument*> removed;
        frame.RemoveChild = [&](ReportDocument& report) { removed.push_back(&report); };
        TsReport& report = frame.OpenSample("order-list");
        // Becomes null when the window is deleted, so it can be tested after closing.
        const QPointer window = report.Window();
        const QByteArray before = ReadFile(report.cRptFile);
        RunCommand(*window, Command::Grid);

        Prompted().answers = {answer};
        RunCommand(*window, Command::Close);
        // No event loop runs here, so a deletion postponed with deleteLater has to be delivered by
        // hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const bool stays = answer == Answer::Cancel;
        EXPECT_EQ(window && window->isVisible(), stays);
        EXPECT_EQ(report.SectionCount() > 0, stays);
        // The vector holds the report once if it was closed and is empty after Cancel, so a second
        // removal would fail as well.
        EXPECT_EQ(removed, std::vector<ReportDocument*>(stays ? 0 : 1, &report));
        EXPECT_EQ(ReadFile(report.cRptFile) != before, answer == Answer::Yes);
    }
    EXPECT_THAT(Prompted().messages, SizeIs(3));
}

TEST(Closing, AFailedSaveKeepsTheWindowOpen)
{
    DesignerFrame frame;
    TsReport& report = frame.OpenSample("order-list");
    // The folder does not exist, so the save that follows the Yes must fail. The window and the
    // mark of unsaved changes then have to survive, or the user's work would be lost.
    report.cRptFile = frame.files.Path("no/such/folder.rpt");
    report.SetRptUpdated(true);

    Prompted().answers = {Answer::Yes};
    EXPECT_FALSE(report.EndWindow());
    EXPECT_TRUE(report.Window()->isVisible());
    EXPECT_TRUE(report.RptUpdated());
}

TEST(Closing, TheFrameMayGoBeforeItsReport)
{
    // Held by pointer so that it can be destroyed while the report on the stack lives on. The
    // report added inside the next line only supplies the default data path.
    auto frame = std::make_unique<DesignerFrame>();
    TsReport report(*frame, SampleSources(), frame->AddReport().cDefaultDataPath);
    ASSERT_TRUE(StartOnOrders(report));
    // Read while the source is open. Once the frame is gone, looking up the same slot must throw,
    // which shows that the data was closed along with it.
    const int slot = report.DBS();

    frame.reset();
    EXPECT_EQ(report.Window(), nullptr);
    EXPECT_THROW(DBS(slot), Error);
    // From here on the report has no window, and loading, marking and closing have to cope with
    // that.
    EXPECT_FALSE(report.LoadRpt("any.rpt"));
    report.SetRptUpdated(true);
    report.Close();
}

} // namespace
} // namespace tessaly::test
