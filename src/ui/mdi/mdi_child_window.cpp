#include "ui/mdi/mdi_child_window.h"

#include "ui/mdi/host_shell_window.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QScopedValueRollback>

#include <algorithm>

namespace tessaly {

namespace {

bool IsOpen(const QMdiSubWindow* window)
{
    return window && !window->isHidden();
}

void BringForward(QMdiSubWindow& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.mdiArea()->setActiveSubWindow(&window);
}

QString WindowListCaption(int number, QString title)
{
    constexpr int lastWithKey = 9;
    return QString(number <= lastWithKey ? "&%1 %2" : "%1 %2").arg(number).arg(title.replace('&', "&&"));
}

void FillWindowList(QMenu& popup, QActionGroup& entries, const QMdiArea& area)
{
    qDeleteAll(entries.actions());
    entries.addAction(popup.addSeparator());
    int number = 0;
    for (QMdiSubWindow* window : area.subWindowList()) {
        if (!IsOpen(window))
            continue;
        QAction* entry =
            entries.addAction(popup.addAction(WindowListCaption(++number, window->windowTitle())));
        entry->setCheckable(true);
        entry->setChecked(window == area.currentSubWindow());
        QObject::connect(entry, &QAction::triggered, window, [window] { BringForward(*window); });
    }
}

} // namespace

MdiChildWindow::MdiChildWindow(HostShellWindow& shell) : shell_(shell)
{
    hide();
    shell.MdiArea().addSubWindow(this);

    // Qt's own Close in the window's menu takes Ctrl+F4 only where the platform binds the key to closing;
    // a second binding would leave the key to neither.
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    if (!QKeySequence::keyBindings(QKeySequence::Close).contains(closeKey)) {
        auto* closing = new QAction(this);
        connect(closing, &QAction::triggered, this, &QWidget::close);
        AddAccelerator(closing, closeKey);
    }
}

MdiChildWindow::~MdiChildWindow()
{
    if (shell_.menuOwner_ == this)
        shell_.ShowMenusOf(nullptr);
}

void MdiChildWindow::AddAccelerator(QAction* command, const QKeySequence& key)
{
    command->setShortcut(key);
    command->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(command);
}

void MdiChildWindow::PlaceInFrame(QSize wanted)
{
    constexpr int step = 24;
    constexpr int places = 5;
    const QMdiArea& area = shell_.MdiArea();
    const int offset = step * static_cast<int>(std::ranges::count_if(area.subWindowList(), IsOpen) % places);
    const QSize room = area.viewport()->size() - QSize(offset, offset);
    setGeometry({{offset, offset}, shell_.isVisible() ? wanted.boundedTo(room) : wanted});
}

void MdiChildWindow::ShowActive()
{
    BringForward(*this);
    shell_.ShowMenusOf(this);
    if (widget())
        widget()->setFocus();
}

void MdiChildWindow::hideEvent(QHideEvent* event)
{
    QMdiSubWindow::hideEvent(event);
    if (changingState_)
        return;
    if (isHidden())
        HandOverActivation();
    shell_.FollowActiveChild();
}

/// Qt hides the window for a moment while it maximises or restores it, which must not pass for closing.
void MdiChildWindow::changeEvent(QEvent* event)
{
    const QScopedValueRollback changing(changingState_, true);
    QMdiSubWindow::changeEvent(event);
}

/// The area itself picks a successor only for a window that is deleted.
void MdiChildWindow::HandOverActivation()
{
    QMdiArea& area = shell_.MdiArea();
    if (IsOpen(area.currentSubWindow()))
        return;
    const QList<QMdiSubWindow*> history = area.subWindowList(QMdiArea::ActivationHistoryOrder);
    const auto next = std::find_if(history.rbegin(), history.rend(), IsOpen);
    if (next == history.rend())
        return;
    area.setActiveSubWindow(*next);
    if (isMaximized())
        (*next)->showMaximized();
}

void ListChildWindowsIn(QMenu& popup, HostShellWindow& shell)
{
    auto* entries = new QActionGroup(&popup);
    QObject::connect(&popup, &QMenu::aboutToShow, &shell,
                     [&popup, entries, &shell] { FillWindowList(popup, *entries, shell.MdiArea()); });
}

} // namespace tessaly
