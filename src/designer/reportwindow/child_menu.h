#pragma once

#include "designer/context/command.h"

#include <functional>
#include <map>

class QAction;
class QToolBar;

namespace tessaly {

class MdiChildWindow;
struct MenuEntry;

/// What each command does.
using CommandTable = std::map<Command, std::function<void()>>;

/// The designer's menus, accelerators and toolbar. They offer the commands of the table and no others.
class TSChildMenu {
public:
    /// An error that a command raises is shown. `beforeOpening` runs when a popup of the bar is about to
    /// open.
    TSChildMenu(MdiChildWindow& window, const CommandTable& commands,
                const std::function<void()>& beforeOpening);

    /// Null for one that has been left out. The entry of a popup leads to its `menu()`.
    QAction* Item(Command command) const;

    /// These do nothing for an item that has been left out.
    void EnableItem(Command command, bool enabled);
    void CheckItem(Command command, bool checked);

    /// Makes the toolbar, for the caller to place.
    QToolBar* CreateToolBar() const;

private:
    void AddEntry(const MenuEntry& entry, const CommandTable& commands);
    QAction* CreateCommand(const std::function<void()>& handler);
    void AddRecentFiles(const CommandTable& commands);

    MdiChildWindow& window_;
    std::map<Command, QAction*> items_;
};

} // namespace tessaly
