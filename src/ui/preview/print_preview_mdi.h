#pragma once

#include "engine/printing/preview_window.h"
#include "engine/support/text_id.h"
#include "ui/mdi/mdi_child_window.h"
#include "ui/preview/preview_frame.h"

#include <array>

namespace tessaly {

class tsToolBar;

/// The designer's preview: a child of the host's frame, with menus and a toolbar of its own.
class tsPrintPreviewMDI : public MdiChildWindow, public PreviewFrame {
public:
    tsPrintPreviewMDI(HostShellWindow& shell, const PreviewWindowSetup& setup);
    ~tsPrintPreviewMDI() override;

    /// Where a device's first preview opens in a frame that has this much room.
    static QRect FirstPlace(QSize room, bool landscape);

    QWidget& Window() override { return *this; }
    PageView& View() override { return *view_; }
    void Open() override;
    void Dismiss() override;
    WindowPlacement Placement() const override;
    void EnableCommand(PreviewCommand command, bool enabled) override;
    void ShowPageNumber(int page, int total) override;
    void ShowProgress(int page) override;
    bool RemembersHostQuit() const override { return false; }

private:
    QAction* ActionOf(PreviewCommand command) const { return actions_[static_cast<std::size_t>(command)]; }
    void MakeActions();
    void MakeMenus();
    QMenu& AddPopup(TextId caption);
    void AddWindowPopup();
    void MakeBody();

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    std::array<QAction*, previewCommandCount> actions_{};
    tsToolBar* toolBar_ = nullptr;
    PageView* view_ = nullptr;
    const ShowState showState_;
    QRect normalPlace_; ///< Qt tells this only of top-level windows.
    bool dismissed_ = false;
};

} // namespace tessaly
