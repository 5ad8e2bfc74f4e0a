#include "ui/mdi/host_shell_window.h"

#include "ui/mdi/mdi_child_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

#include <utility>

namespace tessaly {

namespace {

/// Unlike `statusBar()`, this does not make one.
QStatusBar* ExistingStatusBar(const QMainWindow& window)
{
    return window.findChild<QStatusBar*>({}, Qt::FindDirectChildrenOnly);
}

} // namespace

HostShellWindow::HostShellWindow(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this))
{
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    // A maximised child puts its buttons into the menu bar only if there is one by then.
    menuBar()->setNativeMenuBar(false);
    connect(area_, &QMdiArea::subWindowActivated, this, [this] { FollowActiveChild(); });
}

HostShellWindow::~HostShellWindow()
{
    // The children call back while they go, which they cannot do any more from the base class's destructor.
    // One may take others along, as a report does its preview.
    RemoveChild = nullptr;
    while (const auto* child = area_->findChild<QMdiSubWindow*>())
        delete child;
    area_->disconnect(this);
}

void HostShellWindow::closeEvent(QCloseEvent* event)
{
    // A window may take others along as it closes, as a report does its preview.
    QList<QPointer<QMdiSubWindow>> open;
    for (QMdiSubWindow* child : area_->subWindowList())
        open.append(child);
    for (const QPointer<QMdiSubWindow>& child : std::as_const(open)) {
        if (child && child->isVisible() && !child->close()) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

void HostShellWindow::SetMenuText(const QString& text)
{
    if (QStatusBar* bar = ExistingStatusBar(*this))
        bar->showMessage(text);
}

void HostShellWindow::SetPermanentText(const QString& text)
{
    QStatusBar* bar = ExistingStatusBar(*this);
    if (!bar)
        return;
    if (!permanentText_) {
        permanentText_ = new QLabel(bar);
        permanentText_->setTextFormat(Qt::PlainText);
        permanentText_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        bar->insertWidget(0, permanentText_, 1);
    }
    permanentText_->setText(text);
}

QString HostShellWindow::PermanentText() const
{
    return permanentText_ ? permanentText_->text() : QString();
}

void HostShellWindow::FollowActiveChild()
{
    // The current child stays that while a dialog or another program has the focus; the active one does not.
    auto* child = dynamic_cast<MdiChildWindow*>(area_->currentSubWindow());
    ShowMenusOf(child && !child->isHidden() ? child : nullptr);
}

void HostShellWindow::ShowMenusOf(MdiChildWindow* child)
{
    if (child == menuOwner_)
        return;

    QMenuBar* bar = menuBar();
    for (QAction* menu : bar->actions()) {
        if (!menuOwner_ || !menuOwner_->Menus().contains(menu))
            hostMenus_.append(menu);
        bar->removeAction(menu);
    }

    menuOwner_ = child;
    if (child) {
        bar->addActions(child->Menus());
        child->Activated();
        return;
    }
    for (QAction* menu : std::exchange(hostMenus_, {})) {
        if (menu)
            bar->addAction(menu);
    }
}

HostShellWindow* ShellOf(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* shell = dynamic_cast<HostShellWindow*>(widget))
            return shell;
    }
    return nullptr;
}

} // namespace tessaly
