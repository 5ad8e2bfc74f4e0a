/*
 * Creates the grey outline that stands for a drag in progress and judges whether the drag was long
 * enough to count.
 */
#include "designer/designsurface/interaction.h"

#include "engine/drawobjects/factory.h"

namespace tessaly {

Interaction::Interaction(SectionDesigner& designer, DrawObjectType shape, const BoundingBox& box)
    : designer_(designer), outline_(CreateTsDrawObject(shape, box.Origin(), box.Size()))
{
    outline_->LeftColor = outline_->TopColor = outline_->RightColor = outline_->BottomColor = Colors::Grey;
}

// Both directions must be small: 2 by 2 pixels is a click, but 3 by 0 is a drag.
bool Interaction::IsMereClick() const
{
    constexpr int largestClick = 2;
    return outline_->AbsWidth() <= largestClick && outline_->AbsHeight() <= largestClick;
}

} // namespace tessaly
