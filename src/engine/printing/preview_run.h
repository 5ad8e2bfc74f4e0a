#pragma once

#include "engine/printing/device_run.h"
#include "platform/graphics/recorded_page.h"

#include <functional>
#include <memory>
#include <optional>

namespace tessaly {

class PreviewWindow;

/// Produces the pages that a preview window asks for, and keeps only the last. It lives as long as the window
/// is open. Going back runs the report again from its first page.
class PreviewRun : public DeviceRun {
public:
    /// Makes the window, but does not show it. Raises an error when there is none of that kind.
    PreviewRun(PtrDevice& device, RunState& state, const PreviewOptions& options, const PreviewMemory& last);

    const std::shared_ptr<PreviewWindow>& Window() const { return window_; }
    const PrintOptions& Options() const { return options_; }
    /// For the print run that the user starts from the preview.
    PrintOptions PrintingOptions() const;
    const RecordedPage* ShownPage() const { return shown_ ? &*shown_ : nullptr; }

    bool StartPreview();
    bool CollectPreviewPage();
    /// `meanwhile` runs between the end of the report and its new start. False when that start fails.
    bool RestartPreview(const std::function<void()>& meanwhile = {});

    /// Closes the window, and answers how it was left. The report is still running afterwards.
    PreviewMemory CloseWindow();
    /// For when no print or export run takes the report over.
    void EndReport();

private:
    bool ProducePage();
    /// Ends the preview `Failed` unless the user has closed it; answers false.
    bool Fails();
    void ShowPage();

    std::shared_ptr<PreviewWindow> window_;
    PageGeometry laidOut_;
    std::optional<RecordedPage> shown_;
    std::optional<QString> printCaption_;
};

} // namespace tessaly
