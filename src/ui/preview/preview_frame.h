#pragma once

#include "engine/printing/run_options.h"

#include <memory>

class QKeyEvent;
class QWidget;

namespace tessaly {

class PageView;
class PreviewController;

inline constexpr char previewHelpContext[] = "Print Preview";

/// In the order of the buttons.
enum class PreviewCommand {
    Close,
    Print,
    Export,
    FirstPage,
    PrevPage,
    NextPage,
    LastPage,
    Goto,
    ZoomIn,
    ZoomOut
};
inline constexpr int previewCommandCount = static_cast<int>(PreviewCommand::ZoomOut) + 1;

/// A window around a page view. It shows what its `PreviewController` tells it, and passes on what the user
/// asks for; the two kinds differ in nothing else.
class PreviewFrame {
public:
    virtual ~PreviewFrame() = default;

    virtual QWidget& Window() = 0;
    virtual PageView& View() = 0;

    /// A modal window returns when it has been dismissed.
    virtual void Open() = 0;
    virtual void Dismiss() = 0;
    virtual WindowPlacement Placement() const = 0;

    virtual void EnableCommand(PreviewCommand command, bool enabled) = 0;
    /// `total` is 0 unless the pages have been counted.
    virtual void ShowPageNumber(int page, int total) = 0;
    /// A page on the way to the one that is wanted, or a `RunWindow::Activity`.
    virtual void ShowProgress(int page) = 0;

    /// Whether the host's wish to quit is remembered while a page is produced. Close and the close box always
    /// are.
    virtual bool RemembersHostQuit() const = 0;

protected:
    void Perform(PreviewCommand command);
    /// The close box.
    void RequestClose();
    /// Turns the page for Page Up and Page Down, and answers false for any other key.
    bool TurnPage(const QKeyEvent& key);
    /// For the destructor. A window that is destroyed along with its parent ends its preview.
    void LeaveController();

private:
    friend class PreviewController;

    std::weak_ptr<PreviewController> controller_;
};

Qt::WindowStates WindowStateOf(ShowState state);
ShowState ShowStateOf(const QWidget& window);

} // namespace tessaly
