/*
 * Shows the progress box and carries out the print run from inside the box's own modal loop,
 * started by a one-shot timer. When the run returns, the box is ended, and with it `Show`. In
 * between, the run reports its pages and polls `Quit` to learn of a cancel.
 */
#include "ui/prompts/print_msg_dlg.h"

#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/texts/printing.h"
#include "ui/forms/nested_loop.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"Message", Label, {0, 6, 188, 10}, Centred},
    {"PageNo", Label, {0, 17, 188, 11}, Centred},
    {"UserText", Label, {0, 29, 188, 11}, Centred},
    {"CancelBtn", Button, {68, 44, 53, 13}, Text::Cancel},
};

/// Time for the box to appear before the run takes over.
constexpr std::chrono::milliseconds startDelay(100);

QString PageLine(int page)
{
    // The two phases without a page arrive in the same parameter as `RunWindow` constants.
    switch (page) {
    case RunWindow::CountingPages: return tsLangString(Text::CountingPages);
    case RunWindow::Preparing: return tsLangString(Text::PreparingReport);
    default: return tsLangString(Text::PageLabel) + QString::number(page);
    }
}

} // namespace

constexpr FormTable tsPrintMsgDialog{"tsPrintMsgDialog", {193, 65}, {}, controls, "Printing"};

tsPrintMsgDlg::tsPrintMsgDlg(QWidget* owner, const QString& caption, const QString& message)
    : DialogWindow(tsPrintMsgDialog, owner)
{
    setWindowTitle(caption);
    SetTextValue("Message", message);
}

void tsPrintMsgDlg::Show(const std::function<void()>& run)
{
    bool started = false;
    QTimer start;
    start.setSingleShot(true);
    start.callOnTimeout([&] {
        started = true;
        Contained(run);
        EndDialog(Rejected);
    });
    start.start(startDelay);
    DialogWindow::Show();

    // The application is quitting. The run is still owed its one call, so that it can end in order.
    if (!started) {
        // The timer goes first: `Quit` processes events during the run, and a timer still pending
        // could then start the run a second time. `cancelled_` is set beforehand so that the first
        // `Quit` already answers true.
        start.stop();
        cancelled_ = true;
        run();
    }
}

bool tsPrintMsgDlg::Quit()
{
    // The run occupies the thread, so a click on Cancel is delivered only while events are
    // processed here. The flag is therefore read afterwards.
    InNestedLoop([] { QCoreApplication::processEvents(); });
    return cancelled_;
}

void tsPrintMsgDlg::SetPageNo(int page)
{
    SetTextValue("PageNo", PageLine(page));
}

} // namespace tessaly
