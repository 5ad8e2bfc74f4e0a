#pragma once

#include "engine/printing/preview_window.h"

#include <memory>

namespace tessaly::test {

/// A preview window that the test stands in for: it asks the device for pages itself.
struct StandInPreview : PreviewWindow {
    void Show() override {}
    void PaintNewPage() override {}
    void PaperChanged() override {}
    void SetBusy(bool) override {}
    bool RequestQuit(bool) override { return false; }
    WindowPlacement Placement() const override { return {}; }
    ZoomStep Zoom() const override { return {}; }
    void EndPreview() override {}
};

/// While it lives, a preview in a child window opens a `StandInPreview`.
class StandInPreviews {
public:
    StandInPreviews() = default;
    StandInPreviews(const StandInPreviews&) = delete;
    StandInPreviews& operator=(const StandInPreviews&) = delete;
    ~StandInPreviews() { RegisterPreviewWindow(PreviewWindowKind::MdiChild, outer_); }

private:
    PreviewWindowFactory outer_ =
        RegisterPreviewWindow(PreviewWindowKind::MdiChild,
                              [](const PreviewWindowSetup&) { return std::make_shared<StandInPreview>(); });
};

} // namespace tessaly::test
