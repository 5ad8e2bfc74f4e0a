/*
 * Builds the stand-alone preview from a table of controls: a row of buttons, the page number and
 * the page view. A click goes through `Perform` to the controller, which answers through
 * `EnableCommand`, `ShowPageNumber` and `ShowProgress`. Escape and Ctrl+F4 merely ask to close;
 * the window goes when the controller calls `Dismiss`.
 */
#include "ui/preview/print_preview_dlg.h"

#include "engine/support/texts/preview.h"
#include "ui/forms/artwork.h"
#include "ui/forms/nested_loop.h"
#include "ui/preview/page_text.h"
#include "ui/preview/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <qdrawutil.h>

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

/// The buttons come first, in the order of `PreviewCommand`.
constexpr Control controls[] = {
    {"CloseBtn", Button, {3, 3, 18, 16}, Text::PreviewCloseHint, Image("tools/close")},
    {"PrintBtn", Button, {21, 3, 18, 16}, Text::PreviewPrintHint, Image("tools/print")},
    {"ExportBtn", Button, {39, 3, 18, 16}, Text::PreviewExportHint, Image("tools/export")},
    {"FirstPageBtn", Button, {64, 3, 18, 16}, Text::PreviewFirstHint, Image("preview/first_page")},
    {"PrevPageBtn", Button, {82, 3, 18, 16}, Text::PreviewPreviousHint, Image("preview/previous_page")},
    {"NextPageBtn", Button, {100, 3, 18, 16}, Text::PreviewNextHint, Image("preview/next_page")},
    {"LastPageBtn", Button, {118, 3, 18, 16}, Text::PreviewLastHint, Image("preview/last_page")},
    {"GotoBtn", Button, {143, 3, 18, 16}, Text::PreviewGoToHint, Image("preview/go_to_page")},
    {"ZoomInBtn", Button, {168, 3, 18, 16}, Text::PreviewZoomInHint, Image("preview/zoom_in")},
    {"ZoomOutBtn", Button, {186, 3, 18, 16}, Text::PreviewZoomOutHint, Image("preview/zoom_out")},
    {"PageNo", Label, {211, 7, 102, 9}, Text::PageLabel},
    {"PageView", Custom<PageView>, {0, 22, 323, 276}, GrowsWide | GrowsTall},
};

const Control& ButtonOf(PreviewCommand command)
{
    // The command is the row number, so a button added or moved in the table needs the same change
    // in `PreviewCommand`.
    return controls[static_cast<int>(command)];
}

} // namespace

// The size is the least that the window can have.
constexpr FormTable tsPrintPreviewDialog{
    "tsPrintPreviewDialog", {323, 298}, {}, controls, previewHelpContext};

tsPrintPreviewDlg::tsPrintPreviewDlg(const PreviewWindowSetup& setup)
    : DialogWindow(tsPrintPreviewDialog, setup.owner), modal_(setup.modal)
{
    setWindowTitle(setup.caption);
    setWindowIcon(Artwork("tools/preview"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    for (int index = 0; index < previewCommandCount; ++index) {
        const PreviewCommand command{index};
        const Control& row = ButtonOf(command);
        auto& button = Get<QPushButton>(row.name);
        button.setFlat(true);
        // Otherwise Enter could press a button while the page has the focus.
        button.setAutoDefault(false);
        button.setFocusPolicy(Qt::TabFocus); // The keys stay with the page.
        button.setIconSize(ArtworkSize(row.options.image));
        WhenClicked(row.name, [this, command] { Perform(command); });
    }
    Focus("PageView");

    // A remembered placement wins over the computed one.
    const WindowPlacement placement =
        setup.placement.value_or(WindowPlacement{FirstPlace(screen()->geometry(), setup.landscape)});
    setGeometry(placement.normalGeometry);
    // The state in the setup wins unless it is `Normal`, when the state of the placement counts.
    setWindowState(
        WindowStateOf(setup.showState == ShowState::Normal ? placement.showState : setup.showState));
}

tsPrintPreviewDlg::~tsPrintPreviewDlg()
{
    // Has to happen here, while `Placement` and `View` can still be called on this object.
    LeaveController();
}

QRect tsPrintPreviewDlg::FirstPlace(const QRect& desktop, bool landscape)
{
    // Centred on the desktop, in whole numbers. On 1920 by 1080, `widest` is 1645. Landscape gives
    // 1645 by 810 at (137, 135), as the height is three quarters of 1080, the smaller of the two.
    // Portrait gives a square of 960 at (480, 60). The desktop's own offset is added for a screen
    // that does not start at 0.
    const int widest = desktop.width() * 6 / 7;
    const int height = landscape ? std::min(widest, desktop.height()) * 3 / 4 : desktop.height() * 8 / 9;
    const int width = landscape ? widest : std::min(height, widest);
    return {desktop.x() + (desktop.width() - width) / 2, desktop.y() + (desktop.height() - height) / 2, width,
            height};
}

PageView& tsPrintPreviewDlg::View()
{
    return Get<PageView>("PageView");
}

void tsPrintPreviewDlg::Open()
{
    // The modal call comes back after `Dismiss`, the other one at once; `PreviewController::Show`
    // relies on this when it deletes the frame.
    if (modal_)
        InNestedLoop([this] { return exec(); });
    else
        show();
}

WindowPlacement tsPrintPreviewDlg::Placement() const
{
    // The normal geometry is the one to return to, even while the window is maximized.
    return {normalGeometry(), ShowStateOf(*this)};
}

void tsPrintPreviewDlg::EnableCommand(PreviewCommand command, bool enabled)
{
    Enable(ButtonOf(command).name, enabled);
}

void tsPrintPreviewDlg::ShowPageNumber(int page, int total)
{
    SetTextValue("PageNo", PageText(page, total));
}

void tsPrintPreviewDlg::ShowProgress(int page)
{
    // Tested before the page numbers because it is an activity and not a page. Page 5 on the way
    // shows as "Page (5)", and other values of 0 or less leave the label as it is.
    if (page == RunWindow::CountingPages)
        SetTextValue("PageNo", Text::CountingPages);
    else if (page > 0)
        SetTextValue("PageNo", tsLangString(Text::PageLabel) + QString("(%1)").arg(page));
}

void tsPrintPreviewDlg::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+F4 closes the designer's preview, as it closes every window of the frame.
    const bool closing =
        event->key() == Qt::Key_F4 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (closing)
        RequestClose();
    else if (!TurnPage(*event))
        DialogWindow::keyPressEvent(event);
}

void tsPrintPreviewDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The raised panel behind the buttons, from the top of the window down to the page view.
    qDrawShadePanel(&painter, 0, 0, width(), View().y(), palette());
}

} // namespace tessaly
