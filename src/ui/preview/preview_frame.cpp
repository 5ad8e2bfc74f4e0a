/*
 * Passes keys, commands and closing from either kind of window to the controller, and converts
 * between `ShowState` and Qt's window states. The link is a weak pointer that
 * `PreviewController::Show` sets, so calls before that or after the controller has gone do
 * nothing.
 */
#include "ui/preview/preview_frame.h"

#include "engine/support/errors.h"
#include "ui/preview/preview_controller.h"

#include <QKeyEvent>
#include <QWidget>

namespace tessaly {

// Each call holds on to the controller, and so to the window, which the device may let go of meanwhile.

void PreviewFrame::Perform(PreviewCommand command)
{
    if (const auto controller = controller_.lock())
        Contained([&] { controller->Perform(command); });
}

void PreviewFrame::RequestClose()
{
    if (const auto controller = controller_.lock())
        controller->CloseWhenReady();
}

void PreviewFrame::LeaveController()
{
    // `FrameIsGoing` calls virtual methods of the frame, so this has to run in the window's own
    // destructor, not in that of `PreviewFrame`.
    if (const auto controller = controller_.lock())
        controller->FrameIsGoing();
}

bool PreviewFrame::TurnPage(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_PageUp && key.key() != Qt::Key_PageDown)
        return false;
    Perform(key.key() == Qt::Key_PageUp ? PreviewCommand::PrevPage : PreviewCommand::NextPage);
    return true;
}

Qt::WindowStates WindowStateOf(ShowState state)
{
    switch (state) {
    case ShowState::Maximized: return Qt::WindowMaximized;
    case ShowState::Minimized: return Qt::WindowMinimized;
    default: return Qt::WindowNoState;
    }
}

ShowState ShowStateOf(const QWidget& window)
{
    // Asked first, because a window minimized from the maximized state can report both.
    if (window.isMinimized())
        return ShowState::Minimized;
    return window.isMaximized() ? ShowState::Maximized : ShowState::Normal;
}

} // namespace tessaly
