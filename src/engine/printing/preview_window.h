#pragma once

#include "engine/printing/run_options.h"
#include "engine/support/progress_box.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace tessaly {

class PtrDevice;

/// The screen side of a preview. Once it is shown, the window calls the device's `StartPreview`; it asks for
/// pages with `SetNextPageNumber` and `CollectPreviewPage`, paints `MetaHandle`, and ends with
/// `_QuitPreview`. It is not ready, and ignores commands, while one of these calls is under way.
class PreviewWindow : public RunWindow {
public:
    /// A modal window returns when the preview is over, any other at once.
    virtual void Show() = 0;

    /// Follows every request for a page, whether or not the page could be produced.
    virtual void PaintNewPage() = 0;
    /// The new page is on other paper than the last one: lay it out again. `PaintNewPage` follows.
    virtual void PaperChanged() = 0;
    /// Encloses page requests that the window did not make itself. Meanwhile it is not ready.
    virtual void SetBusy(bool busy) = 0;

    /// The host wants the preview to end. A window that is ready calls `_QuitPreview` and answers true.
    virtual bool RequestQuit(bool print) = 0;

    virtual WindowPlacement Placement() const = 0;
    virtual ZoomStep Zoom() const = 0;
    /// For the host: shows the page at that step, as far as the window's size allows. False when the window
    /// cannot zoom or is gone.
    virtual bool SetZoom(ZoomStep) { return false; }

    /// Closes the window. It must not touch the device again, which may be gone by the time that the call now
    /// under way returns.
    virtual void EndPreview() = 0;
};

struct PreviewWindowSetup {
    QWidget* owner;
    PtrDevice& device;
    QString caption;
    bool modal;
    std::optional<WindowPlacement> placement; ///< Of the device's last preview.
    ShowState showState;
    bool landscape;
    ZoomStep zoom;
};

/// The device lets go of the window inside `_QuitPreview`, which the window itself may have called. So the
/// pointer's deleter must put the deletion off until control is back in the event loop.
using PreviewWindowFactory = std::function<std::shared_ptr<PreviewWindow>(const PreviewWindowSetup&)>;

/// Answers the factory that it replaces.
PreviewWindowFactory RegisterPreviewWindow(PreviewWindowKind kind, PreviewWindowFactory factory);

} // namespace tessaly
