/*
 * Runs scripted reports through PtrDevice and works the preview that opens, as a dialog and as a
 * child of the host's frame. The Preview fixture hides the difference between the two, so that its
 * tests run for both kinds. Start waits for the first page, Push and GoTo give commands, and
 * DuringSeek makes something happen in the middle of a long run of pages. ScriptedReport notes the
 * calls it receives, by which the tests tell that a run has ended exactly once. The tests at the
 * end cover what only one kind does.
 */
#include "engine/printing/ptr_device.h"
#include "harness/dialogs.h"
#include "harness/page_records.h"
#include "harness/recording_prompts.h"
#include "harness/scripted_report.h"
#include "platform/runtime/error.h"
#include "ui/mdi/host_shell_window.h"
#include "ui/preview/go_page_dlg.h"
#include "ui/preview/page_view.h"
#include "ui/preview/print_preview_dlg.h"
#include "ui/preview/print_preview_mdi.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolBar>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A preview of a scripted report, in a window of either kind that the test works as a user would.
class Preview : public testing::TestWithParam<PreviewWindowKind> {
protected:
    Preview()
    {
        shell->resize(900, 640);
        Open(*shell);
    }

    // Runs before the members are destroyed, so windows that wait for their deletion go while the
    // device, shell and report still exist.
    ~Preview() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    bool InDialog() const { return GetParam() == PreviewWindowKind::Dialog; }

    void Start()
    {
        OpenWindow();
        // The window is there before its first page is, so a test that pushed buttons at once
        // would find no page to turn.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return device->CurrentPageNumber() > 0 && device->InPreview(); }));
    }

    /// The run starts once events are let through.
    void OpenWindow()
    {
        ASSERT_TRUE(
            device->PrintPreview({.print = {.caption = "Orders"}, .modal = false, .window = GetParam()}));
        // The newest is the last: a window closed earlier in the same test may still be a child of
        // the shell.
        window =
            shell->findChildren<QWidget*>(InDialog() ? "tsPrintPreviewDialog" : "tsPrintPreviewMDI").last();
    }

    // Both kinds of window are reached through the PreviewFrame interface. The cast to a reference
    // throws if the window does not have it.
    PageView& View() const { return dynamic_cast<PreviewFrame&>(*window).View(); }
    QString PageText() const { return window->findChild<QLabel*>("PageNo")->text(); }
    // Read from the page's own records, not from the label, so that the two can be checked against
    // each other.
    QString OnPage() const { return TextsOf(*device->MetaHandle()).join(' '); }

    // The dialog has real buttons, such as "ZoomInBtn". The child has actions, whose widget only
    // the tool bar knows, and there the zoom actions go without "Btn" while the others, such as
    // "GotoBtn", have it.
    QWidget* Button(const QString& name) const
    {
        if (InDialog())
            return window->findChild<QWidget*>(name + "Btn");
        auto* action = window->findChild<QAction*>(name.startsWith("Zoom") ? name : name + "Btn");
        return window->findChild<QToolBar*>()->widgetForAction(action);
    }

    void Push(const QString& name) const { QTest::mouseClick(Button(name), Qt::LeftButton); }

    QStringList Disabled() const
    {
        // The names stay in this order, on which the tests rely when they compare with
        // ElementsAre.
        QStringList names{"FirstPage", "PrevPage", "NextPage", "LastPage", "Goto", "ZoomIn", "ZoomOut"};
        names.removeIf([this](const QString& name) { return Button(name)->isEnabled(); });
        return names;
    }

    void GoTo(const QString& entry)
    {
        // Set up before the push, which does not return until the dialog that it opens has closed.
        const auto user = Drive<TsGoPageDlg>([&](TsGoPageDlg& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Orders");
            Type(dialog, "PageNoEdit", entry);
            Click(dialog, "OkBtn");
        });
        Push("Goto");
    }

    /// Makes the event happen while page 5 is passed on the way to the last page.
    void DuringSeek(std::function<void()> event)
    {
        report.beforePage = [&](PtrDevice& running, int page) {
            // The event is only queued here, so that it comes from an event loop, as a user's
            // input does, and not from within the report's own callback. Page 5 must lie ahead, so
            // the seek has to start before it.
            if (page == 5)
                QTimer::singleShot(0, event);
            running.Quit();
        };
        // Not with the mouse, since the button may not outlive the click.
        QObject* command = window->findChild<QObject*>("LastPageBtn");
        // Called by name, as the dialog has a button to click and the child an action to trigger.
        // The call returns once the seek is over, so the tests can check the outcome right after
        // DuringSeek.
        QMetaObject::invokeMethod(command, InDialog() ? "click" : "trigger");
        // The callback refers to this function's parameter and must not outlive it.
        report.beforePage = nullptr;
    }

    void ExpectEndedOnce() const
    {
        EXPECT_FALSE(device->InPreview());
        // Neither left out nor repeated. The report's calls add up over runs, so a test that
        // previews twice clears them before it checks again.
        EXPECT_EQ(report.calls.count("End"), 1);
        // A closed window is destroyed only when its deferred deletion is delivered; until then
        // the pointer below would not be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }

    ScriptedReport report{12};
    std::unique_ptr<HostShellWindow> shell = std::make_unique<HostShellWindow>();
    // Declared after the report and the shell that it points to, so that it is destroyed before
    // them.
    std::unique_ptr<PtrDevice> device = std::make_unique<PtrDevice>(shell.get(), &report);
    // Becomes null by itself when the window is destroyed, which the tests use as proof that it is
    // gone.
    QPointer<QWidget> window;
};

INSTANTIATE_TEST_SUITE_P(In, Preview, testing::Values(PreviewWindowKind::Dialog, PreviewWindowKind::MdiChild),
                         [](const auto& info) { return info.index == 0 ? "Dialog" : "Child"; });

TEST_P(Preview, TurnsPages)
{
    Start();
    EXPECT_EQ(PageText(), "Page 1");
    // A preview opens with the whole page in view, so there is nothing to zoom out to.
    EXPECT_THAT(Disabled(), ElementsAre("FirstPage", "PrevPage", "ZoomOut"));
    QCoreApplication::processEvents();
    SaveImage(*(InDialog() ? window.data() : shell.get()), InDialog() ? "preview-dialog" : "preview-child");

    // An empty entry stays on the page, and a number out of range goes to the nearest end: -5 to
    // page 1 and 999 to page 12. Page Up on the first page does nothing.
    const std::pair<std::function<void()>, QString> steps[] = {
        {[&] { Push("NextPage"); }, "Page 2"},
        {[&] { QTest::keyClick(&View(), Qt::Key_PageDown); }, "Page 3"},
        {[&] { GoTo("9"); }, "Page 9"},
        {[&] { GoTo(""); }, "Page 9"},
        {[&] { Push("PrevPage"); }, "Page 8"},
        {[&] { GoTo("-5"); }, "Page 1"},
        {[&] { QTest::keyClick(&View(), Qt::Key_PageUp); }, "Page 1"},
        {[&] { GoTo("999"); }, "Page 12"},
        {[&] { Push("FirstPage"); }, "Page 1"},
        {[&] { Push("LastPage"); }, "Page 12"},
    };
    for (const auto& [step, page] : steps) {
        step();
        EXPECT_EQ(PageText(), page);
        EXPECT_EQ(OnPage(), page);
    }
    EXPECT_THAT(Disabled(), ElementsAre("NextPage", "LastPage", "ZoomOut"));

    Push("Close");
    ExpectEndedOnce();
    // All the turning, backwards too, happened within one run of the report.
    EXPECT_EQ(report.calls.count("Start"), 1);
}

TEST_P(Preview, OfOneCountedPageHasNowhereToGo)
{
    report.pageCount = 1;
    // Set before the start, since it makes the count known with the first page. Only then can
    // Next, Last and Goto be off at once; without a count they stay on, as in the test above.
    device->Support1ofN = true;
    Start();
    EXPECT_EQ(PageText(), "Page 1 of 1");
    EXPECT_THAT(Disabled(), ElementsAre("FirstPage", "PrevPage", "NextPage", "LastPage", "Goto", "ZoomOut"));
}

TEST_P(Preview, OfAReportWithNothingToPrintSaysSoAndEnds)
{
    report.pageCount = 0;
    // Not Start, which would wait for a first page that never comes.
    OpenWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return report.calls.contains("End"); }));
    ASSERT_EQ(Prompted().Shown().size(), 1);
    EXPECT_THAT(Prompted().Shown()[0].toStdString(), HasSubstr("nothing to print"));
    EXPECT_EQ(device->LastOutcome(), RunOutcome::NothingToPrint);
    ExpectEndedOnce();
}

/// Notes what the user could reach while an error is up.
class WatchingErrors : public RecordingPrompts {
public:
    // Calls whenShown before the message is recorded, so it runs while the error is being raised.
    // It must be set, as calling an empty function throws.
    bool ShowError(const QString& message, bool offerSuppress) override
    {
        whenShown();
        return RecordingPrompts::ShowError(message, offerSuppress);
    }

    std::function<void()> whenShown;
};

TEST_P(Preview, OfAReportThatCannotStartOffersNoPageUnderTheError)
{
    WatchingErrors user;
    const ScopedPrompts inForce(user);
    QStringList reachable;
    // Looked at from within the error, since the window is gone once the run has ended.
    user.whenShown = [&] {
        for (const char* name : {"FirstPage", "PrevPage", "NextPage", "LastPage", "Goto"}) {
            if (Button(name)->isEnabled())
                reachable << name;
        }
    };
    report.beforeStart = [](PtrDevice&) { throw Error("The table ORDERS is missing"); };
    OpenWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return report.calls.contains("End"); }));
    EXPECT_THAT(user.errors.join(' ').toStdString(), HasSubstr("ORDERS"));
    EXPECT_THAT(reachable, IsEmpty());
    EXPECT_EQ(device->LastOutcome(), RunOutcome::Failed);
    ExpectEndedOnce();
}

TEST_P(Preview, ZoomsAndScrolls)
{
    Start();
    // Too small for the page at full size, so that each zoom step differs and bars appear. The
    // resize has to be processed before the layout is used.
    window->resize(600, 600);
    QCoreApplication::processEvents();
    const PageLayout& layout = View().Layout();
    QTest::mouseClick(&View(), Qt::LeftButton, {}, {2, 2});
    EXPECT_EQ(View().Zoom(), ZoomStep::WholePage) << "beside the page";

    // Below the middle of the page. Zooming keeps the point under the pointer, so a click here
    // must also scroll down, which the offset shows.
    const QPoint low = layout.PageBox().center() + QPoint(0, 100);
    QTest::mouseClick(&View(), Qt::LeftButton, {}, low);
    EXPECT_EQ(View().Zoom(), ZoomStep::PageWidth);
    EXPECT_GT(layout.vertical.offset, 0);
    EXPECT_EQ(window->findChild<QScrollBar*>("VScrollBar")->value(), layout.vertical.position);

    Push("ZoomIn");
    EXPECT_THAT(Disabled(), testing::Contains("ZoomIn"));
    const int top = layout.vertical.offset;
    QTest::keyClick(&View(), Qt::Key_Up);
    QTest::keyClick(&View(), Qt::Key_Right);
    // An arrow key moves the page by 48 units. Across it starts from 0, so Right ends at exactly
    // 48.
    EXPECT_EQ(layout.vertical.offset, top - 48);
    EXPECT_EQ(layout.horizontal.offset, 48);

    // The right button goes a step back, from full size to page width, where the left one goes
    // forward.
    QTest::mouseClick(&View(), Qt::RightButton, {}, low);
    EXPECT_EQ(View().Zoom(), ZoomStep::PageWidth);
}

TEST_P(Preview, TakesItsZoomFromTheHost)
{
    Start();
    window->resize(600, 600);
    QCoreApplication::processEvents();
    auto& preview = dynamic_cast<PreviewWindow&>(*device->PrintWindow());
    // Zoom buttons are off at the two ends, and the bar across is needed only at full size. The
    // steps end at page width, which is not how a first preview opens, so the check after the
    // restart can tell a kept zoom from the default.
    const std::tuple<ZoomStep, bool, std::vector<QString>> steps[] = {
        {ZoomStep::FullSize, true, {"FirstPage", "PrevPage", "ZoomIn"}},
        {ZoomStep::WholePage, false, {"FirstPage", "PrevPage", "ZoomOut"}},
        {ZoomStep::PageWidth, false, {"FirstPage", "PrevPage"}},
    };
    for (const auto& [zoom, across, disabled] : steps) {
        EXPECT_TRUE(preview.SetZoom(zoom));
        EXPECT_EQ(preview.Zoom(), zoom);
        EXPECT_EQ(View().Zoom(), zoom);
        EXPECT_THAT(Disabled(), testing::ElementsAreArray(disabled)) << static_cast<int>(zoom);
        EXPECT_EQ(window->findChild<QScrollBar*>("HScrollBar")->isVisible(), across);
        SaveImage(*window, QString("preview-zoom-%1-%2").arg(static_cast<int>(zoom)).arg(InDialog()));
    }
    Push("Close");
    ExpectEndedOnce();
    Start();
    EXPECT_EQ(View().Zoom(), ZoomStep::PageWidth) << "kept for the next preview";
}

TEST_P(Preview, TakesItsZoomFromTheHostWhileAPageIsMade)
{
    Start();
    window->resize(600, 600);
    QCoreApplication::processEvents();
    std::vector<bool> answers;
    report.beforePage = [&](PtrDevice& running, int page) {
        // Asked directly from the report's callback, in the middle of the seek to page 12. The
        // zoom is accepted at once and must still hold when the last page is shown.
        if (page == 3)
            answers.push_back(
                dynamic_cast<PreviewWindow&>(*running.PrintWindow()).SetZoom(ZoomStep::FullSize));
        running.Quit();
    };
    Push("LastPage");
    report.beforePage = nullptr;
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(PageText(), "Page 12");
    EXPECT_EQ(View().Zoom(), ZoomStep::FullSize);
    EXPECT_THAT(Disabled(), ElementsAre("NextPage", "LastPage", "ZoomIn"));
    EXPECT_TRUE(window->findChild<QScrollBar*>("HScrollBar")->isVisible());
    Push("ZoomOut");
    EXPECT_EQ(View().Zoom(), ZoomStep::PageWidth) << "the window is ready again";
}

TEST_P(Preview, FollowsAChangeOfPaper)
{
    report.preparePage = [](PtrDevice& running, int page) {
        // Only page 2 is turned, and ResetDC puts the new orientation into force before the page
        // is made. At whole page the box has the paper's shape, so wider than high means
        // landscape.
        running.SetLandScape(page == 2);
        running.ResetDC();
    };
    Start();
    Push("NextPage");
    EXPECT_GT(View().Layout().PageBox().width(), View().Layout().PageBox().height());
}

TEST_P(Preview, OpensAgainAsItWasLeft)
{
    Start();
    const QRect place(30, 40, 520, 500);
    window->setGeometry(place);
    Push("ZoomIn");
    // The zoom and the place are set before maximizing, so the window has a normal geometry to go
    // back to as well as a maximized state.
    window->showMaximized();
    QCoreApplication::processEvents();
    window->close();
    ExpectEndedOnce();

    Start();
    EXPECT_EQ(View().Zoom(), ZoomStep::PageWidth);
    // Only the dialog opens maximized again; both kinds keep the normal geometry.
    EXPECT_EQ(window->isMaximized(), InDialog());
    EXPECT_EQ(dynamic_cast<PreviewFrame&>(*window).Placement().normalGeometry, place);
}

TEST_P(Preview, IgnoresCommandsWhileAPageIsProduced)
{
    Start();
    // Page 2 turns on the button for the first page, and page width gives the bar down something
    // to scroll. Otherwise the commands below would have no effect anyway and prove nothing.
    Push("NextPage");
    Push("ZoomIn");
    DuringSeek([this] {
        for (const char* name : {"FirstPage", "Print", "Export", "Goto", "ZoomIn"})
            Push(name);
        QTest::keyClick(&View(), Qt::Key_Down);
    });
    EXPECT_EQ(OnPage(), "Page 12");
    EXPECT_EQ(View().Zoom(), ZoomStep::PageWidth);
    // Position 1 is the start of the bar, so the Down key did not scroll either.
    EXPECT_EQ(window->findChild<QScrollBar*>("VScrollBar")->value(), 1);
}

TEST_P(Preview, RemembersTheCloseBoxUntilThePageIsOver)
{
    Start();
    DuringSeek([this] {
        // While a page is being made the close is refused and the window stays, but the wish is
        // kept and carried out when the seek ends.
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
    });
    ExpectEndedOnce();
}

/// The Close button and the menu's Close end the preview once the page is over, in either window; the host's
/// wish to quit is remembered only by the dialog.
TEST_P(Preview, RemembersTheCloseCommandUntilThePageIsOver)
{
    Start();
    DuringSeek([this] { Push("Close"); });
    ExpectEndedOnce();

    // Only the child has a menu bar to close it from. The calls are cleared because the first run
    // has already noted an End.
    if (!InDialog()) {
        report.calls.clear();
        Start();
        // Kept in a variable because the iterator below points into it and is still used during
        // the seek.
        const QList<QAction*> menuBar = shell->menuBar()->actions();
        const auto close = std::ranges::find(menuBar, QString("&Close"), &QAction::text);
        ASSERT_NE(close, menuBar.end());
        DuringSeek([&] { (*close)->trigger(); });
        ExpectEndedOnce();
    }
}

TEST_P(Preview, RemembersTheHostsWishToQuitOnlyInTheDialog)
{
    Start();
    // Both kinds answer false while the page is made. Afterwards the dialog has ended by itself,
    // while the child goes on and the host would have to ask again.
    DuringSeek([this] { EXPECT_FALSE(device->QuitPreview(false)); });
    EXPECT_EQ(device->InPreview(), !InDialog());
}

TEST_P(Preview, SurvivesTheEndOfItsDeviceDuringASeek)
{
    Start();
    DuringSeek([this] {
        device->_QuitPreview(false);
        // The device is destroyed from its own idle callback, so neither the seek nor the window
        // may touch it after that. The checks below therefore do not use ExpectEndedOnce, which
        // reads the device.
        device->WhenIdle([this] { device.reset(); });
    });
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(report.calls.count("End"), 1);
}

TEST_P(Preview, EndsWhenItsParentIsDestroyedDuringASeek)
{
    Start();
    // Takes the window away from under the running seek, while the device and the report live on
    // and must still see the run end.
    DuringSeek([this] { shell.reset(); });
    ExpectEndedOnce();
}

TEST_P(Preview, RestartsOnlyAfterTheSeekAndCanBeClosedMeanwhile)
{
    Start();
    // The restart waits until the seek is over, then begins a second run at page 1.
    DuringSeek([this] { device->RestartPreview(); });
    EXPECT_EQ(PageText(), "Page 1");
    EXPECT_EQ(report.calls.count("Start"), 2);

    report.calls.clear();
    // Closes the window while the restarted run makes its first page. End comes twice: for the run
    // that the restart replaces and for the new one.
    report.beforePage = [this](PtrDevice&, int) { window->close(); };
    device->RestartPreview();
    EXPECT_FALSE(device->InPreview());
    EXPECT_EQ(report.calls.count("End"), 2);
}

TEST_P(Preview, EndsAfterAnErrorInTheReport)
{
    Start();
    // Set after the first page is up, so the error strikes in a running preview and not at its
    // start.
    report.beforePage = [](PtrDevice&, int) { throw Error("The table is gone"); };
    Push("NextPage");
    EXPECT_THAT(Prompted().Shown().join(' ').toStdString(), HasSubstr("The table is gone"));
    ExpectEndedOnce();
}

TEST(PreviewDialog, IsModalUntilEscape)
{
    ScriptedReport report(2);
    PtrDevice device(nullptr, &report);
    // A modal preview does not return to the test until it is closed, so the Escape has to be
    // queued from inside the run.
    report.beforePage = [](PtrDevice&, int) {
        QTimer::singleShot(0, [] { Press(*QApplication::activeModalWidget(), Qt::Key_Escape); });
    };
    EXPECT_TRUE(device.PrintPreview());
    // Only page 1 was made, though the report has two: pages are produced when they are asked for.
    EXPECT_THAT(report.calls, ElementsAre("Start", "Seek 1", "Body 1", "End"));
    EXPECT_THAT(QApplication::topLevelWidgets(), IsEmpty());
}

TEST(PreviewChild, BringsItsOwnMenusAndNeedsAFrame)
{
    ScriptedReport report(2);
    HostShellWindow shell;
    shell.menuBar()->addMenu("&File");
    Open(shell);
    const auto menus = [&] {
        QStringList captions;
        for (const QAction* entry : shell.menuBar()->actions())
            captions << entry->text();
        return captions;
    };

    PtrDevice device(&shell, &report);
    device.PrintPreview({.window = PreviewWindowKind::MdiChild});
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.MetaHandle() != nullptr; }));
    EXPECT_THAT(menus(), ElementsAre("&Close", "&Print", "&Export", "P&age", "&Zoom", "&Window"));
    // The first entry is now the child's own Close. Once the child is gone, the frame must have
    // its former menu back.
    shell.menuBar()->actions().first()->trigger();
    EXPECT_THAT(menus(), ElementsAre("&File"));

    // Without a frame there is nothing to hold a child, so the user gets a message that names the
    // window.
    device.SetWindowOwner(nullptr);
    device.PrintPreview({.window = PreviewWindowKind::MdiChild});
    EXPECT_THAT(Prompted().Shown().join(' ').toStdString(), HasSubstr("tsPrintPreviewMDI"));
}

/// Ctrl+F4 closes the preview as it closes a report's window, and Escape does too, unless a field has the
/// keyboard and takes it. Both come through the frame's window, as the user's keys do.
TEST(PreviewChild, ClosesWithCtrlF4AndWithEscape)
{
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F4, Qt::ControlModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        ScriptedReport report(2);
        HostShellWindow shell;
        // Beside the report's window, as in the designer.
        shell.MdiArea().addSubWindow(new QWidget)->show();
        Open(shell);
        PtrDevice device(&shell, &report);
        device.PrintPreview({.window = PreviewWindowKind::MdiChild});
        ASSERT_TRUE(QTest::qWaitFor([&] { return device.MetaHandle() != nullptr; }));
        QTest::keyClick(shell.windowHandle(), key, modifiers);
        // Waits, as the preview may end only after the key has been handled.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !device.InPreview(); }, 2000));
        EXPECT_THAT(report.calls, testing::Contains("End"));
    }
}

TEST(PreviewChild, LeavesEscapeToAFieldThatHasTheKeyboard)
{
    ScriptedReport report(2);
    HostShellWindow shell;
    Open(shell);
    PtrDevice device(&shell, &report);
    device.PrintPreview({.window = PreviewWindowKind::MdiChild});
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.MetaHandle() != nullptr; }));
    auto* window = shell.findChild<QWidget*>("tsPrintPreviewMDI");
    // Such as a host's own field beside the page.
    auto* field = new QLineEdit(dynamic_cast<PreviewFrame&>(*window).View().parentWidget());
    field->show();
    field->setFocus();
    QTest::keyClick(shell.windowHandle(), Qt::Key_Escape);
    // Gives a close that was merely queued the chance to happen, or the check below would pass too
    // early.
    QApplication::processEvents();
    EXPECT_TRUE(device.InPreview());
    device._QuitPreview(false);
}

} // namespace
} // namespace tessaly::test
