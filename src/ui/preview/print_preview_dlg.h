#pragma once

#include "engine/printing/preview_window.h"
#include "ui/forms/dialog_window.h"
#include "ui/preview/preview_frame.h"

namespace tessaly {

extern const FormTable tsPrintPreviewDialog;

/// The preview that a host gets: a window of its own, modal or not, with a row of buttons above the page.
class tsPrintPreviewDlg : public DialogWindow, public PreviewFrame {
public:
    explicit tsPrintPreviewDlg(const PreviewWindowSetup& setup);
    ~tsPrintPreviewDlg() override;

    /// Where a device's first preview opens.
    static QRect FirstPlace(const QRect& desktop, bool landscape);

    QWidget& Window() override { return *this; }
    PageView& View() override;
    void Open() override;
    void Dismiss() override { EndDialog(Rejected); }
    WindowPlacement Placement() const override;
    void EnableCommand(PreviewCommand command, bool enabled) override;
    void ShowPageNumber(int page, int total) override;
    void ShowProgress(int page) override;
    bool RemembersHostQuit() const override { return true; }

private:
    void OnEscape() override { RequestClose(); }
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    const bool modal_;
};

} // namespace tessaly
