#pragma once

#include "designer/context/command.h"
#include "engine/support/text_id.h"

#include <span>

namespace tessaly {

/// The parent of the entries that stand directly in the menu bar.
inline constexpr Command menuBar{};

struct MenuEntry {
    enum Kind { Popup, Item, Toggle, Separator };

    Command parent;
    Kind kind;
    Command id = {};
    TextId caption = {};
    TextId description = {};
    const char* key = nullptr;
    const char* helpContext = nullptr;
};

struct ToolButton {
    Command command;
    const char* artwork;      ///< In resources/tools.
    int separatorsBefore = 0; ///< One starts a group; two set the button apart from the rest.
};

/// In the order in which they are shown. A popup comes before its entries.
std::span<const MenuEntry> MenuLayout();
std::span<const ToolButton> ToolBarLayout();

} // namespace tessaly
