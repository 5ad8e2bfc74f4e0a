/*
 * Sets up four picture buttons that differ only in artwork and wording: each constructor hands
 * itself to Dress with its own bitmap name and text.
 */
#include "ui/controls/select_buttons.h"

#include "engine/support/language.h"
#include "engine/support/texts/controls.h"

namespace tessaly {
namespace {

void Dress(tsBitmapButton& button, const char* artwork, TextId purpose)
{
    button.RegisterBitmaps(artwork);
    button.setToolTip(tsLangString(purpose));
    // The accessible name is read back from the tooltip, so the tooltip has to be set first.
    button.setAccessibleName(button.toolTip());
}

} // namespace

tsSelectButton::tsSelectButton(QWidget* parent) : tsBitmapButton(parent)
{
    Dress(*this, "buttons/select", Text::SelectEntryTip);
}

tsSelectAllButton::tsSelectAllButton(QWidget* parent) : tsBitmapButton(parent)
{
    Dress(*this, "buttons/select_all", Text::SelectAllEntriesTip);
}

tsRemoveButton::tsRemoveButton(QWidget* parent) : tsBitmapButton(parent)
{
    Dress(*this, "buttons/remove", Text::RemoveEntryTip);
}

tsRemoveAllButton::tsRemoveAllButton(QWidget* parent) : tsBitmapButton(parent)
{
    Dress(*this, "buttons/remove_all", Text::RemoveAllEntriesTip);
}

} // namespace tessaly
