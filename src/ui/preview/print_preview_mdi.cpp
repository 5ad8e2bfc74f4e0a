/*
 * Builds the preview as a child window of the host's shell. Each command has one action, shared by
 * the tool bar and the popup menus, so `EnableCommand` reaches both at once. Closing takes two
 * passes: the user's attempt is turned into a request to the controller, and the window really
 * closes when `Dismiss` has set `dismissed_`.
 */
#include "ui/preview/print_preview_mdi.h"

#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/texts/preview.h"
#include "ui/forms/artwork.h"
#include "ui/forms/help_request.h"
#include "ui/mdi/cascade.h"
#include "ui/mdi/host_shell_window.h"
#include "ui/preview/page_view.h"
#include "ui/preview/tool_bar.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tessaly {
namespace {

using enum PreviewCommand;

/// Escape closes the preview, as Ctrl+F4 closes any window of the frame, unless a field takes it.
bool IsEscapeToClose(const QKeyEvent& event)
{
    // An Escape with Shift, Ctrl or Alt does not count, but the keypad flag makes no difference.
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const QWidget* focus = QApplication::focusWidget();
    // In a field Escape belongs to the field. With no focus widget all the casts give null, and
    // the key closes.
    const bool inField = qobject_cast<const QLineEdit*>(focus) ||
                         qobject_cast<const QAbstractSpinBox*>(focus) ||
                         qobject_cast<const QComboBox*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
                         qobject_cast<const QPlainTextEdit*>(focus);
    return event.key() == Qt::Key_Escape && modifiers == Qt::NoModifier && !inField;
}

constexpr QSize smallestSize(250, 250);

struct MenuItem {
    const char* name;
    TextId caption;
    TextId hint;
    // Stays null for the items of the window menu, which then get no icon.
    const char* image = nullptr;
};

/// In the order of `PreviewCommand`.
constexpr MenuItem commandItems[previewCommandCount] = {
    {"CloseBtn", Text::PreviewClose, Text::PreviewCloseHint, "tools/close"},
    {"PrintBtn", Text::PreviewPrint, Text::PreviewPrintHint, "tools/print"},
    {"ExportBtn", Text::PreviewExport, Text::PreviewExportHint, "tools/export"},
    {"FirstPageBtn", Text::PreviewFirst, Text::PreviewFirstHint, "preview/first_page"},
    {"PrevPageBtn", Text::PreviewPrevious, Text::PreviewPreviousHint, "preview/previous_page"},
    {"NextPageBtn", Text::PreviewNext, Text::PreviewNextHint, "preview/next_page"},
    {"LastPageBtn", Text::PreviewLast, Text::PreviewLastHint, "preview/last_page"},
    {"GotoBtn", Text::PreviewGoTo, Text::PreviewGoToHint, "preview/go_to_page"},
    {"ZoomIn", Text::PreviewZoomIn, Text::PreviewZoomInHint, "preview/zoom_in"},
    {"ZoomOut", Text::PreviewZoomOut, Text::PreviewZoomOutHint, "preview/zoom_out"},
};
constexpr MenuItem cascadeItem{"WindowCascade", Text::PreviewCascade, Text::PreviewCascadeHint};
constexpr MenuItem tileItem{"WindowTile", Text::PreviewTile, Text::PreviewTileHint};

QAction* MakeAction(const MenuItem& item, QObject& parent, std::function<void()> command)
{
    auto* action = new QAction(tsLangString(item.caption), &parent);
    action->setObjectName(item.name);
    action->setStatusTip(tsLangString(item.hint));
    action->setToolTip(action->statusTip());
    if (item.image)
        action->setIcon(Artwork(item.image));
    // `parent` owns the action and is also the context of the connection, so the command cannot
    // run once the window has been destroyed.
    QObject::connect(action, &QAction::triggered, &parent,
                     [command = std::move(command)] { Contained(command); });
    return action;
}

} // namespace

tsPrintPreviewMDI::tsPrintPreviewMDI(HostShellWindow& shell, const PreviewWindowSetup& setup)
    : MdiChildWindow(shell), showState_(setup.showState)
{
    setObjectName("tsPrintPreviewMDI");
    // The actions come first, because the menus and the tool bar are made from them.
    MakeActions();
    MakeMenus();
    MakeBody();
    setWindowTitle(setup.caption);
    setWindowIcon(Artwork("tools/preview"));
    setMinimumSize(smallestSize);
    // Recorded as well as applied, so that `Placement` has an answer before the first move or
    // resize.
    normalPlace_ = setup.placement ? setup.placement->normalGeometry
                                   : FirstPlace(shell.MdiArea().viewport()->size(), setup.landscape);
    setGeometry(normalPlace_);
}

tsPrintPreviewMDI::~tsPrintPreviewMDI()
{
    // Has to happen here, while `Placement` and `View` can still be called on this object.
    LeaveController();
}

QRect tsPrintPreviewMDI::FirstPlace(QSize room, bool landscape)
{
    // In a room of 1200 by 800, portrait gives a square of 750 at (225, 25) and landscape 1050 by
    // 700 at (75, 50). In a room only 600 wide the square does not fit, and `max` keeps its left
    // edge at 0 instead of -75.
    const int side = room.height() * 15 / 16;
    const QSize size = landscape ? room * 7 / 8 : QSize(side, side);
    return {QPoint(std::max(room.width() - size.width(), 0) / 2, (room.height() - size.height()) / 2), size};
}

void tsPrintPreviewMDI::MakeActions()
{
    // The index serves both as the row of `commandItems` and as the command, so the table has to
    // keep the order of the enum.
    for (int index = 0; index < previewCommandCount; ++index)
        actions_[index] =
            MakeAction(commandItems[index], *this, [this, index] { Perform(PreviewCommand{index}); });
}

void tsPrintPreviewMDI::MakeMenus()
{
    // A menu bar would show a command's picture in place of its caption.
    for (const PreviewCommand command : {Close, Print, Export}) {
        const QAction* button = ActionOf(command);
        // A second action with the text alone. It triggers the first one, so the command still
        // takes a single path.
        auto* entry = new QAction(button->text(), this);
        entry->setStatusTip(button->statusTip());
        connect(entry, &QAction::triggered, button, &QAction::trigger);
        AddToMenuBar(entry);
    }

    QMenu& page = AddPopup(Text::PreviewPageMenu);
    page.addActions({ActionOf(FirstPage), ActionOf(PrevPage), ActionOf(NextPage), ActionOf(LastPage)});
    page.addSeparator();
    page.addAction(ActionOf(Goto));
    AddPopup(Text::PreviewZoomMenu).addActions({ActionOf(ZoomIn), ActionOf(ZoomOut)});
    AddWindowPopup();
}

QMenu& tsPrintPreviewMDI::AddPopup(TextId caption)
{
    auto* popup = new QMenu(tsLangString(caption), this);
    // The popup itself belongs to this window; the menu bar gets the action that opens it.
    AddToMenuBar(popup->menuAction());
    return *popup;
}

void tsPrintPreviewMDI::AddWindowPopup()
{
    QMenu& popup = AddPopup(Text::PreviewWindowMenu);
    // `hosts` is kept by reference and looked at when the item is chosen, so a handler that the
    // host sets later still counts. It must therefore be a member of the shell and not a
    // temporary. If it is empty, `standard` arranges the windows.
    const auto add = [&](const MenuItem& item, const std::function<void()>& hosts,
                         void (*standard)(QMdiArea&)) {
        popup.addAction(MakeAction(
            item, *this, [this, &hosts, standard] { hosts ? hosts() : standard(Shell().MdiArea()); }));
    };
    add(cascadeItem, Shell().WindowCascade, CascadeSubWindows);
    add(tileItem, Shell().WindowTile, [](QMdiArea& area) { area.tileSubWindows(); });
    ListChildWindowsIn(popup, Shell());
}

void tsPrintPreviewMDI::MakeBody()
{
    auto* body = new QWidget;
    toolBar_ =
        new tsToolBar(body, {ActionOf(Close), ActionOf(Print), ActionOf(Export), nullptr, ActionOf(FirstPage),
                             ActionOf(PrevPage), ActionOf(NextPage), ActionOf(LastPage), nullptr,
                             ActionOf(Goto), ActionOf(ZoomIn), ActionOf(ZoomOut)});
    view_ = new PageView(body);
    // Focus given to the body goes to the page, where the arrow keys scroll.
    body->setFocusProxy(view_);

    auto* column = new QVBoxLayout(body);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(toolBar_);
    // The stretch of 1 gives the page all the height that the tool bar leaves.
    column->addWidget(view_, 1);
    setWidget(body);
}

void tsPrintPreviewMDI::Open()
{
    // The window is shown in its normal place first, and maximized or minimized from there.
    ShowActive();
    if (showState_ != ShowState::Normal)
        setWindowState(WindowStateOf(showState_));
}

void tsPrintPreviewMDI::Dismiss()
{
    // Has to be set before `close`, as `closeEvent` would otherwise take this for the user's wish
    // and ask the controller again.
    dismissed_ = true;
    close();
}

WindowPlacement tsPrintPreviewMDI::Placement() const
{
    // `normalPlace_` is the last place in the normal state, as noted in `event`, even if the
    // window is now maximized or minimized.
    return {normalPlace_, ShowStateOf(*this)};
}

void tsPrintPreviewMDI::EnableCommand(PreviewCommand command, bool enabled)
{
    ActionOf(command)->setEnabled(enabled);
}

void tsPrintPreviewMDI::ShowPageNumber(int page, int total)
{
    toolBar_->nPageCount = total;
    toolBar_->SetCurrentPageNumber(page);
}

void tsPrintPreviewMDI::ShowProgress(int page)
{
    // Anything else is an activity, for which the tool bar keeps the number it has.
    if (page > 0)
        toolBar_->SetCurrentPageNumber(page);
}

bool tsPrintPreviewMDI::event(QEvent* event)
{
    // Before a shortcut of the frame's, or of its other windows, can take the key.
    if (event->type() == QEvent::ShortcutOverride && IsEscapeToClose(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary press, which then closes
        // the window in `keyPressEvent`.
        event->accept();
        return true;
    }
    // Moves and sizes in the maximized or minimized state are passed over, so they cannot replace
    // the place to return to.
    const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (placed && ShowStateOf(*this) == ShowState::Normal)
        normalPlace_ = geometry();
    return MdiChildWindow::event(event);
}

void tsPrintPreviewMDI::closeEvent(QCloseEvent* event)
{
    // If the controller is ready, this may end the preview before it returns, and `Dismiss` then
    // sets the flag, so it is tested again below. If a page is still being produced, the event is
    // ignored and the window stays until the controller dismisses it.
    if (!dismissed_)
        RequestClose();
    if (dismissed_)
        MdiChildWindow::closeEvent(event);
    else
        event->ignore();
}

void tsPrintPreviewMDI::keyPressEvent(QKeyEvent* event)
{
    // Keys get here when the page view has not used them. Escape goes through `close`, and so
    // through the same request as the close box.
    if (event->key() == Qt::Key_F1)
        HelpRequest(this, previewHelpContext);
    else if (IsEscapeToClose(*event))
        close();
    else if (!TurnPage(*event))
        MdiChildWindow::keyPressEvent(event);
}

} // namespace tessaly
