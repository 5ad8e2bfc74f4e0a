// What the three wizards have in common: moving between pages, changing the tables, and ending.

#include "designer/datasourcedesign/database_dlg.h"
#include "designer/reportwindow/report_window.h"
#include "designer/wizards/wizard_fixture.h"
#include "harness/recording_prompts.h"
#include "harness/sql_databases.h"
#include "platform/dbf/work_areas.h"
#include "ui/controls/tab_control.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::IsEmpty;

// Each entry is a function that opens one wizard, so a test can loop over them to show that a rule
// holds for all three.
constexpr Wizard wizards[] = {StandardReportWizard, LabelReportWizard, CrossTabReportWizard};

using WizardFrame = WizardTest;

// The frame, its tab bar and the page itself must agree, since a click, a key or a refusal could
// move one of them without the others.
void ExpectPage(const WizardUser& user, int page)
{
    EXPECT_EQ(user.frame.CurrentPage(), page);
    EXPECT_EQ(user.frame.Get<tsTabControl>("TabBar").CurrentPage(), page);
    EXPECT_TRUE(user.Page().isVisible());
}

/// How many files of that name this process has open.
int OpenFiles(const QString& ending)
{
    // Linux lists the open files of a process here as links to their targets. A path that merely
    // contains the given text counts too, so callers compare with an earlier count and don't
    // expect an exact number.
    const QFileInfoList files = QDir("/proc/self/fd").entryInfoList(QDir::Files);
    return static_cast<int>(std::ranges::count_if(
        files, [&](const QFileInfo& file) { return file.symLinkTarget().contains(ending); }));
}

// With no sources to offer, a wizard must give a null pointer and leave no window in the designer.
TEST_F(WizardFrame, DoesNotOpenWithoutTablesToOffer)
{
    for (const Wizard wizard : wizards)
        EXPECT_EQ(wizard(frame, {}, {}), nullptr);
    EXPECT_THAT(frame.MdiArea().subWindowList(), IsEmpty());
}

TEST_F(WizardFrame, ShowsAllControlsOfEveryPage)
{
    for (const Wizard wizard : wizards) {
        Run(wizard, [](WizardUser& user) {
            user.SelectTable("CUSTOMER");
            const auto& tabs = user.frame.Get<tsTabControl>("TabBar");
            // The number of pages differs between wizards. The loop ends at the first index
            // without a tab, for which the rectangle is null.
            for (int page = 0; !tabs.TabRect(page).isNull(); ++page) {
                user.ClickTab(page);
                ExpectPage(user, page);
                const DialogWindow& shown = user.Page();
                // Both rectangles must lie wholly inside their parents. The children's rectangle
                // is relative to the page, so it is moved by the page's position before it is
                // compared with the parent's.
                EXPECT_TRUE(tabs.rect().contains(tabs.TabRect(page)));
                EXPECT_TRUE(
                    shown.parentWidget()->rect().contains(shown.childrenRect().translated(shown.pos())))
                    << shown.Table().name;
            }
        });
    }
}

TEST_F(WizardFrame, KeepsTheLaterPagesOutOfReachWithoutATable)
{
    for (const Wizard wizard : wizards) {
        Run(wizard, [](WizardUser& user) {
            EXPECT_FALSE(user.frame.Get("BackBtn").isEnabled());
            // Asks for a page further on, but without a table the wizard stops at page 1, where
            // tables are chosen.
            user.ClickTab(4);
            ExpectPage(user, 1);

            user.SelectTable("ORDERS");
            // This handle to the filter page's list is kept while other pages are shown. It lets
            // the test see that losing the table empties a page that is not in view.
            const ListControl offered = user.GoToPageWith("TypeBox").List("AvailableBox");
            EXPECT_EQ(offered.Count(), 6);
            // Deleting the table asks for confirmation. The answer must be in place before the
            // menu item is chosen.
            Prompted().answers = {Answer::Yes};
            user.ChooseInTree(1, "Delete");
            EXPECT_EQ(offered.Count(), 0);
            Click(user.frame, "NextBtn");
            ExpectPage(user, 1);

            user.SelectTable("ORDERS");
            EXPECT_EQ(offered.TextAt(0), "Orders.Orderno");
            // "SelectBtn" drops the present choice before the dialog opens, so cancelling the
            // dialog leaves no table, and the later pages are out of reach again.
            const auto cancels =
                Drive<tsDatabaseDlg>([](tsDatabaseDlg& dialog) { Click(dialog, "CancelBtn"); });
            Click(user.Page(), "SelectBtn");
            EXPECT_EQ(offered.Count(), 0);
            EXPECT_EQ(user.Page().List("Databases").Count(), 0);
            Click(user.frame, "NextBtn");
            ExpectPage(user, 1);
        });
    }
}

// The value Coldwick is typed without quotes, so it is no valid text in an expression, and the
// page may not be left in either direction.
TEST_F(WizardFrame, RefusesToLeaveAnInvalidFilterAsOftenAsItIsAsked)
{
    Run(LabelReportWizard, [](WizardUser& user) {
        user.SelectTable("CUSTOMER");
        user.ChooseFields({"Customer.Company"});
        user.Filter("Customer.City", "Coldwick");
        // Three clicks here and one on a tab below make four attempts. Each must give its own
        // message, hence the four expected.
        for (const char* button : {"BackBtn", "BackBtn", "NextBtn"})
            Click(user.frame, button);
        user.ClickTab(0);
        ExpectPage(user, 6);
        ASSERT_EQ(Prompted().messages.size(), 4U);
        EXPECT_EQ(Prompted().messages[0].caption, "Label Wizard");
        EXPECT_TRUE(Prompted().messages[0].text.endsWith("\rCustomer.City is exactly equal to Coldwick"));

        // With quotes the value is valid, and the same button now leads back from page 6 to page
        // 5.
        Type(user.Page(), "Expression", "'Coldwick'");
        Click(user.frame, "BackBtn");
        ExpectPage(user, 5);
    });
}

TEST_F(WizardFrame, CanBeWorkedWithTheKeyboardAndFinishesOnlyWithAField)
{
    Run(StandardReportWizard, [](WizardUser& user) {
        // The keys go to whatever has the focus when the wizard opens, so this also checks that a
        // user can start typing at once.
        QTest::keyClicks(user.frame.focusWidget(), "Orders");
        Press(user.frame, Qt::Key_Return);
        ExpectPage(user, 1);
        user.SelectTable("ORDERS");
        // On the last page the button reads "&Finish", but it stays disabled as long as no field
        // has been chosen.
        user.ClickTab(6);
        EXPECT_EQ(user.frame.TextValue("NextBtn"), "&Finish");
        EXPECT_FALSE(user.frame.Get("NextBtn").isEnabled());

        user.ChooseFields({"Orders.Amount"});
        Open(user.frame);
        // Return moves on one page at a time from 2 to 6. The fifth press falls on the last page
        // and finishes the wizard.
        for (int page = 2; page <= 6; ++page) {
            ExpectPage(user, page);
            Press(user.frame, Qt::Key_Return);
        }
    });
    ASSERT_TRUE(report);
    // The new report counts as changed, so it can be saved. Undo is allowed in its window but has
    // nothing to take back yet, as the last check of this test shows.
    EXPECT_TRUE(report->IsValid() && report->RptUpdated() && report->Window()->lAllowUndo);
    EXPECT_TRUE(report->Window()->isVisible());
    EXPECT_TRUE(report->Window()->windowTitle().endsWith("{Orders}"));
    EXPECT_FALSE(IsEnabled(*report->Window(), Command::Undo));
}

// Runs 3 wizards with 3 ways of cancelling and 2 kinds of table, 18 runs in all, and looks for
// work areas, database connections and windows left open after each.
TEST_F(WizardFrame, LeavesNothingBehindHoweverItIsCancelled)
{
    const SqliteDatabase database;
    database.Execute({"CREATE TABLE notes (id INTEGER)"});
    sources.push_back({"notes", "Notes", database.DataSource(), true});
    const QString databaseFile = database.Ask("SELECT file FROM pragma_database_list");
    // Counted once the test's own database is set up. Whatever the test itself holds open belongs
    // to this number, and a higher one later is due to the wizard.
    const int connectionsBefore = OpenFiles(databaseFile);
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();

    const std::function<void(WizardUser&)> endings[] = {
        [](WizardUser& user) { Press(user.frame, Qt::Key_Escape); },
        [](WizardUser& user) { Click(user.frame, "CancelBtn"); },
        [](WizardUser& user) { user.frame.close(); },
    };
    for (const Wizard wizard : wizards) {
        for (const auto& end : endings) {
            for (const QString table : {"ORDERS", "Notes"}) {
                Run(wizard, [&](WizardUser& user) {
                    // A first table is chosen and then replaced, so that the change must release
                    // it as well. With "Notes" chosen last, area 1 has to be free again although
                    // CUSTOMER was chosen before.
                    user.SelectTable("CUSTOMER");
                    user.SelectTable(table);
                    user.ClickTab(2);
                    // Proves that the wizard really holds something at this point: a work area for
                    // the DBF table, or a connection for the SQL one. Otherwise the checks after
                    // the run would show nothing.
                    EXPECT_EQ(FindArea(1) != nullptr, table == "ORDERS");
                    EXPECT_EQ(OpenFiles(databaseFile) > connectionsBefore, table == "Notes");
                    end(user);
                    EXPECT_FALSE(user.frame.isVisible());
                });
                EXPECT_EQ(report, nullptr);
                EXPECT_FALSE(FindArea(1) || FindArea(2));
                EXPECT_EQ(OpenFiles(databaseFile), connectionsBefore);
                EXPECT_THAT(frame.MdiArea().subWindowList(), IsEmpty());
                // Top-level windows are counted because a dialog that is merely hidden would not
                // be found in the designer's own list of windows.
                EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
            }
        }
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

} // namespace
} // namespace tessaly::test
