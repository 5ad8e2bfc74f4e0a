/*
 * Turns the menu layout and a window's table of handlers into menus, accelerators and a toolbar.
 * The constructor creates an action for each popup and each command that has a handler, and files
 * it under its command in items_. Enabling, checking and the toolbar all look actions up there, so
 * a command that the window does not offer is simply passed over. Menu handlers run through
 * Contained.
 */
#include "designer/reportwindow/child_menu.h"

#include "designer/reportwindow/menu_layout.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/texts/designer_menus.h"
#include "ui/forms/artwork.h"
#include "ui/forms/help_request.h"
#include "ui/mdi/mdi_child_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>

namespace tessaly {
namespace {

/// A popup in which F1 opens the help on the entry under the pointer.
class HelpfulMenu : public QMenu {
public:
    using QMenu::QMenu;

private:
    // Qt first offers a key that may be a shortcut as ShortcutOverride and, if that is accepted,
    // delivers it as KeyPress. Both are consumed here, but only the second opens the help, so it
    // appears once.
    bool event(QEvent* event) override
    {
        const bool isKey = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
        if (!isKey || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return QMenu::event(event);
        // This keeps the key from the accelerator of the help index.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            ShowHelp();
        return true;
    }

    void ShowHelp()
    {
        // Read before the popups close, while the active entry is still known. Without an active
        // entry the context is empty.
        const QString context = activeAction() ? activeAction()->data().toString() : QString();
        // Submenus are popups of their own, so closing goes on until none is left.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        HelpRequest(parentWidget(), context);
    }
};

/// A toolbar on which a double click counts as one.
class TsReportToolBar : public QToolBar {
public:
    explicit TsReportToolBar(QWidget* parent) : QToolBar(parent) { setIconSize({20, 20}); }

    void AddButton(QAction* command)
    {
        addAction(command);
        // The filter has to sit on the button widget, which exists only once the action has been
        // added.
        widgetForAction(command)->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* /*button*/, QEvent* event) override
    {
        // Qt reports the second press of a double click as this event. Swallowing it keeps the
        // command from running twice.
        return event->type() == QEvent::MouseButtonDblClick;
    }
};

} // namespace

TSChildMenu::TSChildMenu(MdiChildWindow& window, const CommandTable& commands,
                         const std::function<void()>& beforeOpening)
    : window_(window)
{
    // Entries are added in layout order, and AddEntry uses the parent's menu at once, so a popup
    // must come before its entries.
    for (const MenuEntry& entry : MenuLayout())
        AddEntry(entry, commands);
    AddRecentFiles(commands);
    ListChildWindowsIn(*Item(Command::WindowMenu)->menu(), window.Shell());
    // Can be decided only now, when all entries have been added: the popup is empty if the window
    // has no handler for any of its commands.
    EnableItem(Command::NewMenu, !Item(Command::NewMenu)->menu()->isEmpty());

    // The callback is copied into each connection, so it need not outlive this constructor.
    for (const QAction* entry : window.Menus()) {
        if (entry->menu())
            QObject::connect(entry->menu(), &QMenu::aboutToShow,
                             [beforeOpening] { Contained(beforeOpening); });
    }
}

// Null stands for a command that this window does not have.
QAction* TSChildMenu::Item(Command command) const
{
    const auto found = items_.find(command);
    return found == items_.end() ? nullptr : found->second;
}

void TSChildMenu::EnableItem(Command command, bool enabled)
{
    if (QAction* item = Item(command))
        item->setEnabled(enabled);
}

void TSChildMenu::CheckItem(Command command, bool checked)
{
    if (QAction* item = Item(command))
        item->setChecked(checked);
}

QToolBar* TSChildMenu::CreateToolBar() const
{
    auto* toolBar = new TsReportToolBar(&window_);
    for (const ToolButton& button : ToolBarLayout()) {
        QAction* item = Item(button.command);
        // A button without an action is skipped together with the separators before it, so no
        // stray gap is left.
        if (!item)
            continue;
        for (int separator = 0; separator < button.separatorsBefore; ++separator)
            toolBar->addSeparator();
        item->setIcon(Artwork(QString("tools/") + button.artwork));
        // A picture would hide the check mark.
        item->setIconVisibleInMenu(!item->isCheckable());
        toolBar->AddButton(item);
    }
    return toolBar;
}

void TSChildMenu::AddEntry(const MenuEntry& entry, const CommandTable& commands)
{
    QMenu* parent = entry.parent == menuBar ? nullptr : Item(entry.parent)->menu();
    if (entry.kind == MenuEntry::Separator) {
        if (parent)
            parent->addSeparator();
        return;
    }

    // Popups need no handler. Any other entry without one is left out, which lets windows with
    // different commands share one layout.
    const auto handler = commands.find(entry.id);
    if (entry.kind != MenuEntry::Popup && handler == commands.end())
        return;
    // The window is the parent of either object and so destroys it. A popup is represented by its
    // menu's own action, so both kinds can be filed and enabled alike.
    QAction* item = entry.kind == MenuEntry::Popup ? (new HelpfulMenu(&window_))->menuAction()
                                                   : CreateCommand(handler->second);
    item->setText(tsLangString(entry.caption));
    item->setStatusTip(tsLangString(entry.description));
    item->setToolTip(item->statusTip());
    item->setCheckable(entry.kind == MenuEntry::Toggle);
    // ShowHelp reads this back when F1 is pressed on the entry.
    item->setData(QString(entry.helpContext));
    if (entry.key)
        window_.AddAccelerator(item, QKeySequence(entry.key));

    items_[entry.id] = item;
    if (parent)
        parent->addAction(item);
    else
        window_.AddToMenuBar(item);
}

QAction* TSChildMenu::CreateCommand(const std::function<void()>& handler)
{
    auto* item = new QAction(&window_);
    QObject::connect(item, &QAction::triggered, [handler] { Contained(handler); });
    return item;
}

void TSChildMenu::AddRecentFiles(const CommandTable& commands)
{
    QMenu& popup = *Item(Command::RecentFilesMenu)->menu();
    // A disabled placeholder. It is filed like a command so that it can be reached through Item().
    items_[Command::NoRecentFiles] = popup.addAction(tsLangString(Text::MenuEmpty));
    EnableItem(Command::NoRecentFiles, false);

    for (const auto& [command, handler] : commands) {
        // Relies on the recent-file commands forming one unbroken range in the enumeration.
        if (command < Command::FirstRecentFile || command > Command::LastRecentFile)
            continue;
        QAction* item = items_[command] = CreateCommand(handler);
        // Starts hidden, as it has no text yet.
        item->setVisible(false);
        popup.addAction(item);
    }
}

} // namespace tessaly
