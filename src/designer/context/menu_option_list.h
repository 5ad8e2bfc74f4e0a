#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace tessaly {

class CommandWindow;

/// An entry in the popup of a section, a data source or a table. One without a caption is a separator.
struct MenuOption {
    QString caption = {};
    /// Holds its own target, and answers whether it changed anything.
    std::function<bool(CommandWindow& window)> command = {};
    bool checked = false;
};

using MenuOptionList = std::vector<MenuOption>;

/// Shows the popup at the pointer, unless it has only separators, and runs the chosen command for that
/// window. Answers what the command did: false when none was chosen, or when it failed, which has been shown.
bool ShowMenuOptions(CommandWindow& window, const MenuOptionList& options);

} // namespace tessaly
