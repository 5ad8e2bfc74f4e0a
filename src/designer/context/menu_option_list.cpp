/*
 * Turns menu options into popup items, shows them and passes back what the chosen command
 * answered.
 */
#include "designer/context/menu_option_list.h"

#include "designer/context/command_window.h"
#include "ui/controls/pop_up_menu.h"

#include <algorithm>
#include <utility>

namespace tessaly {

bool ShowMenuOptions(CommandWindow& window, const MenuOptionList& options)
{
    // Also true for an empty list, which therefore shows nothing.
    if (std::ranges::all_of(options, [](const MenuOption& option) { return option.caption.isEmpty(); }))
        return false;

    bool changed = false;
    std::vector<PopUpItem> items;
    for (const MenuOption& option : options) {
        // The command is copied, but `changed` and `window` are held by reference, so it has to
        // run before this function returns.
        items.push_back({.caption = option.caption,
                         .command = [&, command = option.command] { changed = command(window); },
                         .checked = option.checked});
    }
    tsPopUpMenu(window.Widget(), std::move(items)).Show();
    return changed;
}

} // namespace tessaly
