#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace tessaly {

/// An entry of a popup menu. One without a caption is a separator.
struct PopUpItem {
    QString caption = {}; ///< "&" marks the key that chooses it
    std::function<void()> command = {};
    bool checked = false;
    bool enabled = true;
    QString description = {};          ///< for the status bar
    std::vector<PopUpItem> items = {}; ///< a submenu, in place of a command
};

/// What F1 opens while a menu is open: the topic of a help context, at the part that help keeps for the menu
/// under its name.
struct PopUpHelp {
    QString context;
    QString menuName;
};

/// A context menu.
class tsPopUpMenu {
public:
    /// Descriptions go to the nearest status bar above the owner. Without help, F1 does nothing.
    tsPopUpMenu(QWidget* owner, std::vector<PopUpItem> items, PopUpHelp help = {})
        : owner_(owner), items_(std::move(items)), help_(std::move(help))
    {
    }

    /// Shows the menu at the pointer, unless it is empty, and runs the chosen command once it has closed.
    /// The command may destroy the owner and this menu; an error that it raises is shown.
    void Show() const;

private:
    QWidget* owner_;
    std::vector<PopUpItem> items_;
    PopUpHelp help_;
};

} // namespace tessaly
