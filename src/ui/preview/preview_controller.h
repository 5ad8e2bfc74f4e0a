#pragma once

#include "engine/printing/preview_window.h"
#include "ui/preview/preview_frame.h"

#include <memory>

namespace tessaly {

/// Takes turns with the device on behalf of a preview window. Events go on arriving while a page is produced;
/// until it is there the controller is not ready, and commands are ignored or, if they close, remembered.
///
/// It is not itself a widget, so that the device can rely on it even when the window is destroyed by its
/// parent.
class PreviewController : public PreviewWindow, public std::enable_shared_from_this<PreviewController> {
public:
    /// The frame is deleted once the controller is gone and control is back in the event loop.
    PreviewController(const PreviewWindowSetup& setup, std::unique_ptr<PreviewFrame> frame);
    ~PreviewController() override;

    // For the frame

    void Perform(PreviewCommand command);
    void CloseWhenReady();
    void FrameIsGoing();

    // For the device

    void Show() override;
    void PaintNewPage() override;
    void PaperChanged() override;
    void SetBusy(bool busy) override;
    bool RequestQuit(bool print) override;
    WindowPlacement Placement() const override;
    ZoomStep Zoom() const override;
    bool SetZoom(ZoomStep zoom) override;
    void EndPreview() override;
    bool Quit() override;
    void SetPageNo(int page) override;
    void ForceStable() override;

private:
    bool IsReady() const { return ready_ && device_ && frame_; }
    void SetReady(bool ready);
    void Start();
    void Produce(bool (PtrDevice::*request)());
    void ShowPage(int page);
    void GoToAskedPage();
    void EnableZoomCommands();

    PtrDevice* device_;   ///< Null once the preview has ended.
    PreviewFrame* frame_; ///< Null once the window has been destroyed.
    bool ready_ = false;
    bool quit_ = false;
    WindowPlacement lastPlacement_;
    ZoomStep lastZoom_;
};

} // namespace tessaly
