/*
 * Stretches a rectangle from the starting point to the pointer, without snapping, and on release
 * hands its box to the designer to select from.
 */
#include "designer/designsurface/lasso_interaction.h"

#include "designer/designsurface/section_designer.h"

namespace tessaly {

LassoInteraction::LassoInteraction(SectionDesigner& designer, QPoint start)
    : Interaction(designer, DrawObjectType::Rectangle, {start, {0, 0}})
{
}

void LassoInteraction::Follow(QPoint pointer)
{
    outline_->Resize2Point(pointer);
}

void LassoInteraction::Finish()
{
    // A mere click makes no selection here.
    if (!IsMereClick())
        designer_.SelectObjectsFromArea(outline_->oBoundingBox);
}

} // namespace tessaly
