#pragma once

#include "designer/objectediting/object_commands.h"
#include "engine/support/text_id.h"
#include "ui/controls/pop_up_menu.h"

#include <span>
#include <vector>

namespace tessaly {

/// The context menu of some objects of the designer's current section, or of none: the clipboard's commands,
/// alignment and position, and the properties that all of the objects have.
class tsDOMenuSystem {
public:
    /// The clipboard's commands act on the canvas's selection, so a menu for other objects goes without.
    enum class EditActions { Offered, LeftOut };

    /// The window owns the menu and its dialogs, and is refreshed after a change.
    tsDOMenuSystem(tsSection& section, std::span<tsRectangle* const> objects, CommandWindow& window,
                   EditActions editActions = EditActions::Offered);

    /// Shows the menu at the pointer, and carries out what is chosen.
    void Show() const;

private:
    using Items = std::vector<PopUpItem>;

    Items EditItems() const;
    Items PlacementItems() const;
    Items PropertyItems() const;
    PopUpItem EditItem(TextId caption, TextId help, void (SectionEditor::*command)()) const;
    PopUpItem ObjectItem(TextId caption, TextId help, void (ObjectCommands::*command)() const) const;

    ObjectCommands commands_;
    QWidget* owner_;
    EditActions editActions_;
};

} // namespace tessaly
