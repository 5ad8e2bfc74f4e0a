/*
 * Drags an outline of the selection's joined box and moves the selected objects once, on release,
 * by the distance the outline has covered.
 */
#include "designer/designsurface/move_interaction.h"

#include "designer/designsurface/grid.h"
#include "designer/designsurface/section_designer.h"
#include "designer/objectediting/placement.h"
#include "engine/model/report_document.h"

namespace tessaly {

namespace {

// A box at most one pixel wide or high is shown as a line.
DrawObjectType ShapeAround(const BoundingBox& box)
{
    return box.AbsWidth() > 1 && box.AbsHeight() > 1 ? DrawObjectType::Rectangle : DrawObjectType::Line;
}

} // namespace

MoveInteraction::MoveInteraction(SectionDesigner& designer, const BoundingBox& selection, QPoint grip)
    : Interaction(designer, ShapeAround(selection), selection.CloneNormalized()),
      oDragOrigin(outline_->Origin()),
      oAnchor(grip)
{
}

void MoveInteraction::Follow(QPoint pointer)
{
    const tsSection& section = designer_.Section();
    // Measured from the start of the drag, not from the last position, so snapping does not add up
    // from one mouse move to the next.
    const BoundingBox wanted(oDragOrigin + pointer - oAnchor, outline_->Size());
    // The box is brought onto the page first, and the grid line is then sought from that place.
    const QPoint origin = wanted.Origin() + DistanceOntoPage(section, wanted);
    outline_->SetOrigin(Snapped(section, origin, MoveSnapArea(section)));
}

void MoveInteraction::Finish()
{
    designer_.RepositionSelectedObjects(outline_->Origin() - oDragOrigin, designer_.HoldsFixedField());
    designer_.Report().SetRptUpdated(true);
}

} // namespace tessaly
