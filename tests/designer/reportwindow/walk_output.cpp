// Previewing and printing.

#include "designer/reportwindow/walk.h"

namespace tessaly::test {

// Starts the preview of the current report and waits for a first page. WorkThePreview then plays
// the user if all_ is set, and the last line ends whatever is still running.
void Walk::PreviewAndQuit()
{
    if (!IsEnabled(Window(), Command::PrintPreview))
        return;
    Note("preview");
    Run(Command::PrintPreview);
    // Shared, since the report may close while its preview runs.
    const std::shared_ptr<PtrDevice> device = report_->oPrinter;
    // A report whose tables the walk has changed may rightly refuse to run.
    const bool mayRefuse = sourcesEdited_ || worked_;
    // A report that refuses to run never reaches this state, so where that is allowed the wait is
    // cut to half a second and its running out is no failure.
    const bool shown = QTest::qWaitFor([&] { return device->InPreview() && device->MetaHandle() != nullptr; },
                                       mayRefuse ? 500 : 5000);
    EXPECT_TRUE(shown || mayRefuse) << "the preview did not show a page";
    if (all_ && shown)
        WorkThePreview(*device);
    // Also needed after WorkThePreview, which returns with the preview still running when it finds
    // no visible window or the user cancels closing the report.
    device->_QuitPreview(false);
}

// Does up to five random things in the preview, then ends it in one of several ways and waits up
// to five seconds for the device to leave preview.
void Walk::WorkThePreview(PtrDevice& device)
{
    // Becomes null when the window is destroyed, which an action below may bring about; the loop,
    // the lambda and the switch each test it for that reason.
    QPointer<QWidget> window;
    for (QWidget* candidate : frame_.findChildren<QWidget*>("tsPrintPreviewMDI")) {
        if (candidate->isVisible())
            window = candidate;
    }
    if (!window)
        return;
    // Looks the action up anew on each call. A missing or disabled one is passed over without a
    // note, so the trace holds just what was really triggered.
    const auto trigger = [&](const char* name) {
        auto* action = window ? window->findChild<QAction*>(name) : nullptr;
        if (action && action->isEnabled()) {
            Note(QString("preview:") + name);
            action->trigger();
        }
    };
    static constexpr const char* commands[] = {"FirstPageBtn", "PrevPageBtn", "NextPageBtn", "LastPageBtn",
                                               "GotoBtn",      "ZoomIn",      "ZoomOut",     "PrintBtn"};
    // PrintBtn is among the commands, so the queue must be able to take a job before the loop
    // starts.
    MakeRoomForAJob();
    for (int actions = Below(6); actions > 0 && window; --actions) {
        if (Below(4) == 0) {
            Note("preview-key");
            QTest::keyClick(window, Below(2) == 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
        } else {
            trigger(Pick(commands));
        }
        if (Below(2) == 0)
            QApplication::processEvents();
    }
    if (window && Below(3) == 0) {
        CloseWhileThePagesAreMade(*window, [&] { trigger("LastPageBtn"); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return !device.InPreview(); }, 5000))
            << "the preview did not end after it was closed while its pages were made";
        Reconsider();
        return;
    }
    // With the window already gone the device is told to quit, as there is nothing left to click.
    switch (window ? Below(4) : 0) {
    case 0:
        Note("preview-quit");
        device._QuitPreview(false);
        break;
    case 1: trigger("CloseBtn"); break;
    case 2:
        Note("preview-close-box");
        window->close();
        break;
    default:
        Note("preview-report-closes");
        // The answer may be to cancel. Then the window stays, and waiting for the preview to end
        // would fail, hence the early return once the leftover answers are dropped.
        AnswerForChanges(*report_);
        const bool closed = Window().close();
        EndAnswers();
        if (!closed)
            return; // the user thought better of it, and the preview goes on
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !device.InPreview(); }, 5000)) << "the preview did not end";
    Reconsider();
}

void Walk::CloseWhileThePagesAreMade(QWidget& window, const std::function<void()>& seek)
{
    // The seek lets events through as it goes, which is when the user's click arrives.
    const int way = Below(3);
    // A timer of zero fires as soon as events are next processed, which is during the seek, so it
    // has to be set before seek is called. With the window as its context it is dropped if the
    // window goes first.
    QTimer::singleShot(0, &window, [this, &window, way] {
        if (way == 0) {
            Note("preview-close-button-while-busy");
            QAction* close = window.findChild<QAction*>("CloseBtn");
            QTest::mouseClick(window.findChild<QToolBar*>()->widgetForAction(close), Qt::LeftButton);
            return;
        }
        // The preview's menus are in the frame's bar while it is the active window.
        QMenuBar& bar = *frame_.menuBar();
        const QList<QAction*> entries = bar.actions();
        const auto entry =
            std::ranges::find(entries, window.findChild<QAction*>("CloseBtn")->text(), &QAction::text);
        // Without such an entry in the bar, the second way falls back to the close box as well.
        if (way == 1 && entry != entries.end()) {
            Note("preview-close-menu-while-busy");
            QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(*entry).center());
        } else {
            Note("preview-close-box-while-busy");
            window.close();
        }
    });
    seek();
    // Gives the click its turn even if the seek let no events through.
    QApplication::processEvents();
}

void Walk::PrintTheReport()
{
    if (!IsEnabled(Window(), Command::Print))
        return;
    Note("print");
    MakeRoomForAJob();
    // Local to this function, so a close that has not come by the time it returns does not come at
    // all.
    QTimer closing;
    closing.setSingleShot(true);
    closing.callOnTimeout([this, report = GuardedPtr<TsReport>(report_)] {
        // Not behind a dialog, where the user could not reach the window.
        if (!report || !report->Window() || QApplication::activeModalWidget())
            return;
        Note("close-while-printing");
        AnswerForChanges(*report);
        report->EndWindow();
        EndAnswers();
    });
    // In one run out of three the report is closed 0 to 39 milliseconds after this point, before,
    // during or after the print command.
    if (Below(3) == 0)
        closing.start(Below(40));
    const bool confirm = Below(3) != 0;
    DialogDriver printing([](QDialog& dialog) { return dialog.objectName() == "PrintDialog"; },
                          [confirm](QDialog& dialog) {
                              Click(dynamic_cast<DialogWindow&>(dialog), confirm ? "OkBtn" : "CancelBtn");
                          });
    printing.MayNotCome();
    Run(Command::Print);
    QApplication::processEvents();
    Reconsider();
}

// Replaces the queue once it holds one job less than the limit or more. With a limit of ten, eight
// jobs pass and nine lead to a new queue, which must be made the default again.
void Walk::MakeRoomForAJob()
{
    if (printers_->Jobs(queue).size() + 1 < PrivatePrintServer::jobsPerQueue)
        return;
    printers_->RemoveQueue(queue);
    printers_->AddQueue(queue);
    printers_->MakeDefault(queue);
}

std::unique_ptr<PrivatePrintServer> Walk::StartPrinters()
{
    auto server = std::make_unique<PrivatePrintServer>();
    server->AddQueue(queue);
    server->MakeDefault(queue);
    return server;
}

} // namespace tessaly::test
