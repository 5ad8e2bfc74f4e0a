#include "ui/controls/pop_up_menu.h"

#include "engine/support/errors.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>

namespace tessaly {
namespace {

using Command = std::function<void()>;

QStatusBar* StatusBarAbove(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* bar = widget->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
            return bar;
    }
    return nullptr;
}

/// Choosing an entry only notes its command in `chosen`.
void Fill(QMenu& menu, const std::vector<PopUpItem>& items, Command& chosen)
{
    for (const PopUpItem& item : items) {
        if (item.caption.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        QAction* action =
            item.items.empty() ? menu.addAction(item.caption) : menu.addMenu(item.caption)->menuAction();
        if (action->menu())
            Fill(*action->menu(), item.items, chosen);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
        action->setStatusTip(item.description);
        QObject::connect(action, &QAction::triggered,
                         [&chosen, command = item.command] { chosen = command; });
    }
}

void ShowDescriptions(QMenu& menu, QStatusBar& bar)
{
    QObject::connect(&menu, &QMenu::hovered, &bar,
                     [&bar](const QAction* action) { bar.showMessage(action->statusTip()); });
    QObject::connect(&menu, &QMenu::aboutToHide, &bar, &QStatusBar::clearMessage);
}

} // namespace

void tsPopUpMenu::Show() const
{
    Command chosen;

    // The owner takes the menu with it should it be closed meanwhile.
    const QPointer menu = new QMenu(owner_);
    Fill(*menu, items_, chosen);
    if (QStatusBar* bar = StatusBarAbove(owner_))
        ShowDescriptions(*menu, *bar);
    if (!menu->isEmpty())
        menu->exec(QCursor::pos());
    delete menu;

    if (chosen)
        Contained(chosen);
}

} // namespace tessaly
