/*
 * Builds a context menu from three groups and connects its entries to commands. Show collects
 * EditItems, PlacementItems and PropertyItems in that order and divides those that are not empty.
 * Edit entries call the section editor, the others call ObjectCommands. An entry holds its own
 * copy of commands_ and looks up the editor when it is chosen, so it needs neither this menu
 * system to live on nor the editor to be still there.
 */
#include "designer/objectediting/menu_system.h"

#include "designer/context/command_window.h"
#include "designer/context/section_editor.h"
#include "designer/objectediting/clipboard.h"
#include "engine/drawobjects/fixed_field.h"
#include "engine/drawobjects/object_properties.h"
#include "engine/support/language.h"
#include "engine/support/texts/designer_menus.h"
#include "engine/support/texts/object_dialogs.h"
#include "engine/support/texts/object_editing.h"

#include <algorithm>

namespace tessaly {

namespace {

// Connects a property with the command that edits it. A property without a row here gets no entry,
// even if all objects have it. The order of the rows does not decide the order in the menu, since
// PropertyItems sorts by caption.
constexpr struct {
    ObjectProperty property;
    void (ObjectCommands::*command)() const;
} propertyCommands[] = {
    {ObjectProperty::PrintWhen, &ObjectCommands::PrintWhen},
    {ObjectProperty::Border, &ObjectCommands::BorderStyle},
    {ObjectProperty::Shadow, &ObjectCommands::ShadowStyle},
    {ObjectProperty::Background, &ObjectCommands::Background},
    {ObjectProperty::Font, &ObjectCommands::Font},
    {ObjectProperty::FontRotation, &ObjectCommands::FontRotation},
    {ObjectProperty::AutoSize, &ObjectCommands::AutoSize},
    {ObjectProperty::FieldSpecs, &ObjectCommands::FieldSpecs},
    {ObjectProperty::TextAlign, &ObjectCommands::TextAlign},
    {ObjectProperty::LineStyle, &ObjectCommands::LineStyle},
    {ObjectProperty::PictureSpec, &ObjectCommands::PictureSpec},
    {ObjectProperty::GraphWizard, &ObjectCommands::GraphWizard},
};

/// Entries are merged and sorted by what the user reads.
QString SortKey(const QString& caption)
{
    // " Font" and "FONT" give the same key.
    return caption.trimmed().toUpper();
}

QString SortKeyOf(ObjectProperty property)
{
    return SortKey(tsLangString(MenuEntryFor(property).caption));
}

bool AllOffer(const std::vector<tsRectangle*>& objects, ObjectProperty property)
{
    // Compares captions and not the property values, so an object also counts when it has another
    // property that reads the same. For an empty list the answer would be true, which is why
    // PropertyItems tests for that first.
    return std::ranges::all_of(objects, [key = SortKeyOf(property)](const tsRectangle* object) {
        return std::ranges::count(object->Properties(), key, SortKeyOf) > 0;
    });
}

bool IsFixedField(const tsRectangle* object)
{
    return dynamic_cast<const tsFixedField*>(object) != nullptr;
}

} // namespace

tsDOMenuSystem::tsDOMenuSystem(tsSection& section, std::span<tsRectangle* const> objects,
                               CommandWindow& window, EditActions editActions)
    : commands_(section, objects, window), owner_(window.Widget()), editActions_(editActions)
{
}

void tsDOMenuSystem::Show() const
{
    Items items;
    for (const Items& group : {EditItems(), PlacementItems(), PropertyItems()}) {
        // An empty item divides two groups. Testing both sides avoids one at the top, as when
        // EditItems returns nothing, and a double one around an empty group.
        if (!items.empty() && !group.empty())
            items.push_back({});
        items.insert(items.end(), group.begin(), group.end());
    }
    tsPopUpMenu(owner_, std::move(items)).Show();
}

tsDOMenuSystem::Items tsDOMenuSystem::EditItems() const
{
    const std::vector<tsRectangle*> objects = commands_.Objects();
    // One fixed field among the objects is enough to drop the whole group, Paste included.
    if (editActions_ == EditActions::LeftOut || std::ranges::any_of(objects, IsFixedField))
        return {};

    Items items;
    // The last object decides whether Cut and Copy appear. The others may still refuse, and
    // SetClipBoard tests every object by itself.
    if (!objects.empty() && objects.back()->CanPerformEditAction()) {
        items = {EditItem(Text::MenuCut, Text::MenuCutHint, &SectionEditor::Menu_CutSelectedObjects),
                 EditItem(Text::MenuCopy, Text::MenuCopyHint, &SectionEditor::Menu_CopySelectedObjects)};
    }
    // Pasting needs no object, so this entry is also there when nothing is selected. It is greyed
    // out while the clipboard is empty.
    items.push_back(EditItem(Text::MenuPaste, Text::MenuPasteHint, &SectionEditor::Menu_PasteObjects));
    items.back().enabled = !GetClipBoard().empty();
    return items;
}

tsDOMenuSystem::Items tsDOMenuSystem::PlacementItems() const
{
    if (commands_.Objects().empty())
        return {};
    return {ObjectItem(Text::AlignObjects, Text::AlignObjectsHelp, &ObjectCommands::Alignment),
            ObjectItem(Text::PositionAndSize, Text::PositionAndSizeHelp, &ObjectCommands::PositionEdit)};
}

tsDOMenuSystem::Items tsDOMenuSystem::PropertyItems() const
{
    const std::vector<tsRectangle*> objects = commands_.Objects();
    Items items;
    for (const auto& [property, command] : propertyCommands) {
        if (objects.empty() || !AllOffer(objects, property))
            continue;
        const PropertyMenuEntry entry = MenuEntryFor(property);
        items.push_back(ObjectItem(entry.caption, entry.help, command));
        // Objects may differ in this property; the tick shows the state of the last one.
        items.back().checked = objects.back()->CheckState(property);
    }
    // Sorted by caption in the user's language, so the order can change with the language.
    std::ranges::sort(items, {}, [](const PopUpItem& item) { return SortKey(item.caption); });
    return items;
}

PopUpItem tsDOMenuSystem::EditItem(TextId caption, TextId help, void (SectionEditor::*command)()) const
{
    const auto run = [commands = commands_, command] {
        // The lambda owns copies of what it needs, and a missing editor makes the choice do
        // nothing.
        if (SectionEditor* editor = commands.Editor())
            (editor->*command)();
    };
    return {.caption = tsLangString(caption), .command = run, .description = tsLangString(help)};
}

PopUpItem tsDOMenuSystem::ObjectItem(TextId caption, TextId help,
                                     void (ObjectCommands::*command)() const) const
{
    const auto run = [commands = commands_, command] {
        SectionEditor* editor = commands.Editor();
        if (!editor)
            return;
        // An open text edit is closed before the command runs. The objects are tested only after
        // that, so a list that has become empty by then stops the command.
        editor->EndTextEdit();
        if (!commands.Objects().empty())
            (commands.*command)();
    };
    return {.caption = tsLangString(caption), .command = run, .description = tsLangString(help)};
}

} // namespace tessaly
