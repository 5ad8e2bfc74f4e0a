/*
 * Polls a running statement from a timer on the dialog's own event loop and closes once finished_
 * says that it has ended. Cancelling closes nothing by itself: it calls cancel_ and leaves a later
 * tick to notice the end.
 */
#include "ui/prompts/sql_exec_wait_dlg.h"

#include "engine/support/errors.h"
#include "engine/support/texts/datasources.h"
#include "ui/forms/artwork.h"

#include <QCursor>

#include <chrono>
#include <utility>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"Message", Label, {6, 8, 148, 12}, Text::StatementRunning, Centred},
    {"CancelBtn", Button, {53, 25, 53, 12}, Text::Cancel},
};

constexpr std::chrono::seconds pollInterval{1};
constexpr int cursorFrames = 4;
constexpr int cursorSize = 32;

} // namespace

constexpr FormTable tsSQLExecWaitDialog{"tsSQLExecWaitDialog", {160, 45}, Text::DatabaseCaption, controls};

tsSQLExecWaitDlg::tsSQLExecWaitDlg(QWidget* owner, std::function<bool()> finished,
                                   std::function<void()> cancel)
    : DialogWindow(tsSQLExecWaitDialog, owner), finished_(std::move(finished)), cancel_(std::move(cancel))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setCursor(Qt::BusyCursor);
    connect(&timer_, &QTimer::timeout, this, [this] { Contained([this] { OnTick(); }); });
    timer_.start(pollInterval);
}

void tsSQLExecWaitDlg::OnTick()
{
    // The first tick turns 0 into 1, and after 4 comes 4 % 4 + 1 = 1, so the artwork names run
    // from 1 to 4.
    nCursorFrame = nCursorFrame % cursorFrames + 1;
    setCursor(QCursor(Artwork("cursors/tsct" + QString::number(nCursorFrame)).pixmap(cursorSize), 0, 0));
    if (finished_()) {
        timer_.stop();
        EndDialog(Accepted);
    }
}

void tsSQLExecWaitDlg::OnCancelBtn()
{
    SetTextValue("Message", Text::StatementCancelling);
    // Paints the new text now, since cancel_ runs on this thread and a queued paint would wait
    // until it returns.
    repaint();
    cancel_();
}

} // namespace tessaly
