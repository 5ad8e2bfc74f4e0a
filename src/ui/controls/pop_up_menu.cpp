#include "ui/controls/pop_up_menu.h"

#include "engine/support/errors.h"
#include "ui/forms/help_request.h"
#include "ui/forms/nested_loop.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QSet>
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

/// The letter that "&" marks, in capitals, or nothing. "&&" stands for an "&" of its own.
QString KeyOf(const QString& caption)
{
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != u'&')
            continue;
        if (caption[at + 1] != u'&')
            return caption[at + 1].toUpper();
        ++at;
    }
    return {};
}

/// The captions of a menu, each with a key of its own where one is free. Many captions are shared with
/// the titles of dialogs and so carry no "&"; they take the first free letter, at the start of a word if one
/// is, after the keys that the other captions mark.
std::vector<QString> WithAccessKeys(const std::vector<PopUpItem>& items)
{
    QSet<QString> taken;
    for (const PopUpItem& item : items)
        taken.insert(KeyOf(item.caption));
    std::vector<QString> captions;
    for (const PopUpItem& item : items) {
        QString caption = item.caption;
        if (!caption.isEmpty() && KeyOf(caption).isEmpty()) {
            const auto freeAt = [&](bool wordStart) {
                for (qsizetype at = 0; at < caption.size(); ++at) {
                    const bool starts = at == 0 || !caption[at - 1].isLetterOrNumber();
                    if (caption[at].isLetterOrNumber() && (starts || !wordStart) &&
                        !taken.contains(QString(caption[at]).toUpper()))
                        return at;
                }
                return qsizetype{-1};
            };
            qsizetype at = freeAt(true);
            if (at < 0)
                at = freeAt(false);
            if (at >= 0) {
                taken.insert(QString(caption[at]).toUpper());
                caption.insert(at, u'&');
            }
        }
        captions.push_back(caption);
    }
    return captions;
}

/// Choosing an entry only notes its command in `chosen`.
void Fill(QMenu& menu, const std::vector<PopUpItem>& items, Command& chosen)
{
    const std::vector<QString> captions = WithAccessKeys(items);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const PopUpItem& item = items[index];
        if (item.caption.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        const QString& caption = captions[index];
        QAction* action = item.items.empty() ? menu.addAction(caption) : menu.addMenu(caption)->menuAction();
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

/// F1 in the menu, or in one of its submenus, opens the help and closes them all.
class HelpKey : public QObject {
public:
    HelpKey(PopUpHelp help, QMenu& menu) : QObject(&menu), help_(std::move(help))
    {
        // The help finds the part about the menu by the name of the window that asks.
        menu.setObjectName(help_.menuName);
        menu.installEventFilter(this);
        for (QMenu* submenu : menu.findChildren<QMenu*>())
            submenu->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool isKey = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
        if (!isKey || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        // This keeps the key from the accelerator of the help index, which the window of the owner has.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            HelpRequest(static_cast<QMenu*>(parent()), help_.context);
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        }
        return true;
    }

    const PopUpHelp help_;
};

} // namespace

void tsPopUpMenu::Show() const
{
    Command chosen;

    // The owner takes the menu with it should it be closed meanwhile.
    const QPointer menu = new QMenu(owner_);
    Fill(*menu, items_, chosen);
    if (QStatusBar* bar = StatusBarAbove(owner_))
        ShowDescriptions(*menu, *bar);
    if (!help_.context.isEmpty())
        new HelpKey(help_, *menu);
    if (!menu->isEmpty())
        InNestedLoop([&] { menu->exec(QCursor::pos()); });
    delete menu;

    if (chosen)
        Contained(chosen);
}

} // namespace tessaly
