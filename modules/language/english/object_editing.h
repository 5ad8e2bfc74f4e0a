/*
 * English wording for the field wizard, the object inspector and the longer help on aligning and
 * placing objects.
 */
#pragma once

#include "engine/support/texts/object_editing.h"
#include "wording.h"

namespace tessaly::english {

// AlignObjectsHelp and PositionAndSizeHelp explain the commands whose short names, "Align" and
// "Position and Size", are in the table object_dialogs, so a renamed command touches both tables.
// FrameObject is shown as "Embedded section", not as a frame.
inline constexpr Wording object_editing[] = {
    {Text::AlignObjectsHelp, "Line the selected objects up with each other or with their band"},
    {Text::PositionAndSizeHelp, "Type the exact position and size of the selected objects"},

    {Text::FieldWizardCaption, "Field Wizard"},
    {Text::FieldWizardTable, "Choose a table, and drag a field onto a band:"},
    {Text::SystemFunctions, "System Functions"},
    {Text::ReportVariables, "Report Variables"},

    {Text::ObjectInspectorCaption, "Object Inspector"},
    {Text::EllipseObject, "Ellipse"},
    {Text::FrameObject, "Embedded section"},
    {Text::FieldObject, "Field"},
    {Text::LineObject, "Line"},
    {Text::PictureObject, "Picture"},
    {Text::RectangleObject, "Rectangle"},
    {Text::TextObject, "Text"},
    {Text::GraphObject, "Graph"},
};

} // namespace tessaly::english
