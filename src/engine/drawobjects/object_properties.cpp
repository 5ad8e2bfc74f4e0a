/*
 * Maps a property that an object offers to its context menu entry, with caption and help text,
 * through one constant table searched by MenuEntryFor.
 */
#include "engine/drawobjects/object_properties.h"

#include "engine/support/messages.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/runtime/error.h"

#include <algorithm>

namespace tessaly {

namespace {

// Each value of ObjectProperty has one row here, and a new value needs its own, since nothing
// checks this at compile time. The lookup goes by the property, so the rows may be reordered
// freely.
constexpr PropertyMenuEntry entries[] = {
    {Text::PrintWhen, ObjectProperty::PrintWhen, Text::PrintWhenHelp},
    {Text::Border, ObjectProperty::Border, Text::BorderHelp},
    {Text::Shadow, ObjectProperty::Shadow, Text::ShadowHelp},
    {Text::BackgroundFill, ObjectProperty::Background, Text::BackgroundHelp},
    {Text::FontProperty, ObjectProperty::Font, Text::FontHelp},
    {Text::FontRotation, ObjectProperty::FontRotation, Text::FontRotationHelp},
    {Text::AutoSize, ObjectProperty::AutoSize, Text::AutoSizeHelp},
    {Text::FieldSpecs, ObjectProperty::FieldSpecs, Text::FieldSpecsHelp},
    {Text::TextAlign, ObjectProperty::TextAlign, Text::TextAlignHelp},
    {Text::LineStyle, ObjectProperty::LineStyle, Text::LineStyleHelp},
    {Text::PictureSpec, ObjectProperty::PictureSpec, Text::PictureSpecHelp},
    {Text::GraphWizard, ObjectProperty::GraphWizard, Text::GraphWizardHelp},
};

} // namespace

PropertyMenuEntry MenuEntryFor(ObjectProperty property)
{
    const auto* entry = std::ranges::find(entries, property, &PropertyMenuEntry::method);
    // A property without a row is a programming error, so it throws rather than dereference the
    // end of the table.
    if (entry == std::end(entries))
        throw Error(internalErrorText);
    return *entry;
}

} // namespace tessaly
