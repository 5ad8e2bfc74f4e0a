/*
 * Turns the user's commands into requests to the device, and the device's answers into changes of
 * the frame. `Produce` runs each request between `SetBusy(true)` and `SetBusy(false)`; a wish to
 * close that comes meanwhile is kept in `quit_`, and `SetBusy(false)` acts on it. The device and
 * the window can go in either order, so `device_` and `frame_` become null separately, in
 * `EndPreview` and `FrameIsGoing`.
 */
#include "ui/preview/preview_controller.h"

#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "ui/forms/nested_loop.h"
#include "ui/preview/go_page_dlg.h"
#include "ui/preview/page_view.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace tessaly {

// The frame is held by a plain pointer because the window's parent may destroy it first;
// `FrameIsGoing` then clears the pointer.
PreviewController::PreviewController(const PreviewWindowSetup& setup, std::unique_ptr<PreviewFrame> frame)
    : device_(&setup.device), frame_(frame.release()), lastZoom_(setup.zoom)
{
    PageView& view = frame_->View();
    // Set before the zoom, so that `SetZoom` below already brings the zoom buttons up to date.
    view.WhenLaidOut = [this] { EnableZoomCommands(); };
    view.SetPaper(device_->Geometry());
    view.SetZoom(setup.zoom);
    // Until the first page is there, there is nowhere to go; a report that cannot start shows none.
    for (const PreviewCommand command :
         {PreviewCommand::FirstPage, PreviewCommand::PrevPage, PreviewCommand::NextPage,
          PreviewCommand::LastPage, PreviewCommand::Goto})
        frame_->EnableCommand(command, false);
}

PreviewController::~PreviewController()
{
    if (!frame_)
        return;
    // The window outlives the controller for a while, and the callback holds a bare `this`.
    frame_->View().WhenLaidOut = nullptr;
    DeleteWhenUnwound(frame_->Window());
}

void PreviewController::Show()
{
    // Not possible in the constructor, where no `shared_ptr` owns the controller yet.
    frame_->controller_ = weak_from_this();
    // Queued before `Open`, which for a modal window returns only after the preview, so that the
    // window's own event loop runs `Start`. The timer lapses if the window is destroyed first.
    QTimer::singleShot(0, &frame_->Window(), [self = weak_from_this()] {
        if (const auto controller = self.lock())
            Contained([&] { controller->Start(); });
    });
    frame_->Open();
    // A modal window is done with by now, and its host may have no event loop to delete it later.
    if (!device_)
        delete frame_;
}

void PreviewController::Start()
{
    // Commands that arrive during `processEvents` are thus ignored, except for a close. These
    // events can also end the preview, hence the test of `device_` after them.
    SetReady(false);
    // The window is to be seen before the report starts, which can take long.
    InNestedLoop([] { QCoreApplication::processEvents(); });
    if (device_)
        Produce(&PtrDevice::StartPreview);
}

void PreviewController::Perform(PreviewCommand command)
{
    // The Page Up and Page Down keys come here without regard to disabled buttons, so readiness
    // and the page limits are checked again.
    if (!device_ || (!IsReady() && command != PreviewCommand::Close))
        return;

    // On page 4 of 9, `PrevPage` asks for 3, `NextPage` for 5 and `LastPage` for 9; on page 9 the
    // last two do nothing.
    const int current = device_->CurrentPageNumber();
    const int last = device_->LastPageNumber();
    switch (command) {
    case PreviewCommand::Close: CloseWhenReady(); break;
    case PreviewCommand::Print: device_->_QuitPreview(true); break;
    case PreviewCommand::Export: device_->_QuitPreview(false, true); break;
    case PreviewCommand::FirstPage:
    case PreviewCommand::PrevPage:
        if (current > 1)
            ShowPage(command == PreviewCommand::FirstPage ? 1 : current - 1);
        break;
    case PreviewCommand::NextPage:
    case PreviewCommand::LastPage:
        if (current < last)
            ShowPage(command == PreviewCommand::LastPage ? last : current + 1);
        break;
    case PreviewCommand::Goto: GoToAskedPage(); break;
    case PreviewCommand::ZoomIn: frame_->View().ZoomIn(); break;
    case PreviewCommand::ZoomOut: frame_->View().ZoomOut(); break;
    }
}

void PreviewController::GoToAskedPage()
{
    // Events go on while the dialog is open. A number past the end is cut to the last page: 50
    // becomes 9 if there are 9.
    TsGoPageDlg dialog(&frame_->Window(), frame_->Window().windowTitle());
    // The preview may have ended while the question stood.
    if (dialog.Show() && IsReady())
        ShowPage(std::min(dialog.PageNo(), device_->LastPageNumber()));
}

void PreviewController::ShowPage(int page)
{
    // The request takes no argument, so the page number has to be set before it.
    device_->SetNextPageNumber(page);
    Produce(&PtrDevice::CollectPreviewPage);
}

void PreviewController::Produce(bool (PtrDevice::*request)())
{
    SetBusy(true);
    // A request that fails ends the preview: `SetBusy(false)` finds `quit_` set and tells the
    // device.
    if (!(device_->*request)())
        quit_ = true;
    SetBusy(false);
}

void PreviewController::SetBusy(bool busy)
{
    // Comes first, so the controller is ready again when the device is told to quit.
    SetReady(!busy);
    if (!busy && quit_ && device_)
        device_->_QuitPreview(false);
}

void PreviewController::SetReady(bool ready)
{
    ready_ = ready;
    if (frame_)
        frame_->View().SetBusy(!ready);
}

void PreviewController::ForceStable()
{
    // Unlike `SetBusy(false)`, this does not act on a remembered wish to quit.
    SetReady(true);
}

bool PreviewController::Quit()
{
    // Lets a waiting click on Close be handled first, so that the answer includes it.
    InNestedLoop([] { QCoreApplication::processEvents(); });
    return quit_;
}

void PreviewController::PaintNewPage()
{
    if (!frame_)
        return;
    const int page = device_->CurrentPageNumber();
    // With a single page both are true, and all five page commands are disabled.
    const bool first = page == 1;
    const bool last = page == device_->LastPageNumber();
    frame_->ShowPageNumber(page, device_->TotalPageCount());
    frame_->EnableCommand(PreviewCommand::FirstPage, !first);
    frame_->EnableCommand(PreviewCommand::PrevPage, !first);
    frame_->EnableCommand(PreviewCommand::NextPage, !last);
    frame_->EnableCommand(PreviewCommand::LastPage, !last);
    frame_->EnableCommand(PreviewCommand::Goto, !(first && last));
    frame_->View().SetPage(device_->MetaHandle());
}

void PreviewController::PaperChanged()
{
    if (frame_)
        frame_->View().SetPaper(device_->MetaHandle()->geometry);
}

void PreviewController::SetPageNo(int page)
{
    if (frame_)
        frame_->ShowProgress(page);
}

void PreviewController::EnableZoomCommands()
{
    // `frame_` needs no test, since the callback that leads here is removed when the frame goes.
    const PageLayout& layout = frame_->View().Layout();
    frame_->EnableCommand(PreviewCommand::ZoomIn, layout.CanZoomIn());
    frame_->EnableCommand(PreviewCommand::ZoomOut, layout.CanZoomOut());
}

bool PreviewController::RequestQuit(bool print)
{
    if (!IsReady()) {
        // Keeps a wish that was remembered earlier, even if this frame does not remember the
        // host's.
        quit_ = quit_ || (frame_ && frame_->RemembersHostQuit());
        return false;
    }
    quit_ = true;
    device_->_QuitPreview(print);
    return true;
}

void PreviewController::CloseWhenReady()
{
    // Set first, so that the user's close is remembered in a frame that forgets the host's.
    quit_ = true;
    RequestQuit(false);
}

void PreviewController::FrameIsGoing()
{
    // Both are read while the frame still exists, so that `Placement` and `Zoom` can answer after
    // it has gone.
    lastPlacement_ = Placement();
    lastZoom_ = Zoom();
    // Cleared before the device is told, so that an `EndPreview` in reply leaves the dying window
    // alone.
    std::exchange(frame_, nullptr)->View().WhenLaidOut = nullptr;
    quit_ = true;
    if (device_)
        device_->_QuitPreview(false);
}

WindowPlacement PreviewController::Placement() const
{
    return frame_ ? frame_->Placement() : lastPlacement_;
}

ZoomStep PreviewController::Zoom() const
{
    return frame_ ? frame_->View().Zoom() : lastZoom_;
}

bool PreviewController::SetZoom(ZoomStep zoom)
{
    // Unlike the zoom commands, this does not wait until the window is ready: it asks nothing of the device.
    if (!frame_)
        return false;
    frame_->View().SetZoom(zoom);
    return true;
}

void PreviewController::EndPreview()
{
    quit_ = true;
    // Cleared before `Dismiss`, so that a command set off by the closing window no longer reaches
    // the device.
    device_ = nullptr;
    if (!frame_)
        return;
    // The view holds a bare pointer to the device's page, and may be painted again before it is
    // deleted.
    frame_->View().SetPage(nullptr);
    frame_->Dismiss();
}

} // namespace tessaly
