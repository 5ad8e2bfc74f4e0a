/*
 * Changes the selection and keeps the canvas, status bar and menus in step with it. Replacing it
 * follows one path: ClearSelection() has the old objects repainted and drops them, the new ones
 * are added, and SelectionChanged() repaints these and refreshes the position text and the menus.
 * ClearSelection() does not refresh those two itself, so its callers must finish with
 * SelectionChanged(). Allows() derives the state of commands from the selection, the clipboard,
 * the section and any running text edit.
 */
#include "designer/context/band_lookup.h"
#include "designer/context/designer_context.h"
#include "designer/designsurface/band_designer.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/in_place_edit.h"
#include "designer/designsurface/section_designer.h"
#include "designer/objectediting/clipboard.h"
#include "engine/drawobjects/fixed_field.h"
#include "engine/model/section.h"
#include "engine/support/language.h"
#include "engine/support/texts/drawobjects.h"
#include "ui/mdi/host_shell_window.h"

#include <algorithm>

// Choosing objects, and what the status bar and the menus make of the choice.

namespace tessaly {

namespace {

/// Always in pixels, whatever the unit of measure.
QString PositionText(const tsRectangle& object)
{
    // Each arg() fills the lowest-numbered marker still left, so the calls must keep this order.
    const QString place = QString("(%1, %2) %3 (%4, %5)  (%6 x %7)")
                              .arg(object.AbsLeft())
                              .arg(object.AbsBottom())
                              .arg(tsLangString(Text::PositionTo))
                              .arg(object.AbsRight())
                              .arg(object.AbsTop())
                              .arg(object.AbsWidth())
                              .arg(object.AbsHeight());
    const auto* field = dynamic_cast<const tsField*>(&object);
    // The expression is appended after the markers are filled, so a percent sign in it stays as
    // typed.
    return field ? place + "   Exp: " + field->Expression : place;
}

} // namespace

tsRectangle* SectionDesigner::HitTest(QPoint point)
{
    tsRectangle* primary = selection_.Primary();
    // Tested before the bands, so that a handle of the primary object wins over another object
    // lying at the same point.
    if (primary && primary->HitStretchPoint(point) != StretchHandle::None)
        return primary;
    tsBand* band = GetBandFromPoint(Section(), point);
    return band ? BandDesigner(*this, *band).HitTest(point) : nullptr;
}

tsRectangle* SectionDesigner::SelectObject(QPoint point, bool shift)
{
    tsRectangle* object = HitTest(point);
    // A click on empty ground clears the selection, even with Shift.
    if (!object) {
        ClearSelection();
    } else if (shift && object->Selected) {
        // SelectionChanged() repaints only what is still selected, so this object must be
        // repainted before it leaves.
        RepaintObject(*object);
        selection_.Remove(*object);
    } else {
        // A plain click on one of three selected objects keeps all three, so a group can be acted
        // on as a whole. A click on a fourth clears the three first.
        if (!shift && !object->Selected)
            ClearSelection();
        selection_.Pick(*object);
    }
    SelectionChanged();
    return object;
}

void SectionDesigner::SelectObjectsFromArea(const BoundingBox& area)
{
    ClearSelection();
    for (const auto& band : Section().Bands()) {
        for (tsRectangle* object : BandDesigner(*this, *band).ObjectsInArea(area)) {
            selection_.Add(*object);
            // Set again for each object found, so the last one ends up primary.
            selection_.SetPrimary(*object);
        }
    }
    SelectionChanged();
}

void SectionDesigner::SelectOnly(tsRectangle& object)
{
    ClearSelection();
    selection_.Pick(object);
    SelectionChanged();
}

void SectionDesigner::SelectBand(const tsBand& band)
{
    // There is no ClearSelection() here, so what was selected in other bands stays selected.
    for (const auto& object : band.aObjList)
        selection_.Add(*object);
    if (!band.aObjList.empty())
        selection_.SetPrimary(*band.aObjList.front());
    SelectionChanged();
}

void SectionDesigner::Menu_SelectAll()
{
    ClearSelection();
    for (const auto& band : Section().Bands()) {
        for (const auto& object : band->aObjList)
            selection_.Add(*object);
    }
    SelectionChanged();
}

void SectionDesigner::DeselectAllObjects()
{
    ClearSelection();
    SelectionChanged();
}

void SectionDesigner::ClearSelection()
{
    // Must come before Clear(), because the area to repaint is worked out from the selected
    // objects.
    RepaintSelection();
    selection_.Clear();
}

void SectionDesigner::RepaintSelection()
{
    RepaintObjectBB(FigureRepaintArea(selection_.Objects()));
}

void SectionDesigner::SelectionChanged()
{
    RepaintSelection();
    ShowObjectPosition();
    canvas_.Window().MenuInitialize();
}

void SectionDesigner::ShowObjectPosition()
{
    HostShellWindow& frame = canvas_.Window().Frame();
    // A position is shown for a single object only; with none or several selected, the text is
    // reset.
    const tsRectangle* object = selection_.Objects().size() == 1 ? selection_.Primary() : nullptr;
    frame.SetMenuText(object ? PositionText(*object) : QString());
    frame.SetPermanentText(object ? PositionText(*object) : ".");
}

bool SectionDesigner::HoldsFixedField() const
{
    const auto isFixed = [](const tsRectangle* object) {
        return dynamic_cast<const tsFixedField*>(object) != nullptr;
    };
    // Fixed fields restrict the commands only in a cross-tab; elsewhere they count as ordinary
    // objects.
    return Section().IsCrossTab() && std::ranges::any_of(selection_.Objects(), isFixed);
}

bool SectionDesigner::Allows(Command command) const
{
    const bool editing = canvas_.Edit().EditedText() != nullptr;
    const bool hasData = Section().DataSource() != nullptr;
    const auto hasObjects = [this] { return !selection_.IsEmpty() && !HoldsFixedField(); };

    switch (command) {
    // As in the context menu: frames and graphs go only by Delete, and the last selected object decides.
    case Command::Cut:
    case Command::Copy:
        // back() needs at least one object, which hasObjects() has established by then. A running
        // text edit allows the command whatever is selected.
        return editing || (hasObjects() && selection_.Objects().back()->CanPerformEditAction());
    case Command::Paste: return editing || !GetClipBoard().empty();
    // Unlike Cut and Copy, these five depend on the selected objects alone, even while a text is
    // being edited.
    case Command::Delete:
    case Command::BringToFront:
    case Command::SendToBack:
    case Command::CenterObjects:
    case Command::SetFont: return hasObjects();
    case Command::Order:
    // A cross-tab refuses these two even when it has data, whereas the next three need only the
    // data source.
    case Command::Group: return hasData && !Section().IsCrossTab();
    case Command::Filter:
    case Command::Variables:
    case Command::FieldWizard: return hasData;
    default: return true;
    }
}

} // namespace tessaly
