/*
 * Drags an outline and, on release, gives the object the outline's box. The outline starts as the
 * object's own box, measured from the corner that stays put, so following the pointer means moving
 * its second point only. The object itself is not touched before the end.
 */
#include "designer/designsurface/stretch_interaction.h"

#include "designer/designsurface/band_designer.h"
#include "designer/designsurface/grid.h"
#include "designer/designsurface/section_designer.h"
#include "designer/objectediting/placement.h"

namespace tessaly {

namespace {

DrawObjectType OutlineShape(const tsRectangle& object)
{
    return object.ObjType() == DrawObjectType::Line ? DrawObjectType::Line : DrawObjectType::Rectangle;
}

// The signs of width and height tell on which side of the corner the box lies. A box from 10 to 60
// that is held at its right edge starts at 60 with width -50.
BoundingBox FromFixedCorner(const tsRectangle& object, StretchHandle handle)
{
    const QPoint corner = object.OriginCorner(handle).value_or(object.Origin());
    return {corner.x(), corner.y(), corner.x() == object.AbsLeft() ? object.AbsWidth() : -object.AbsWidth(),
            corner.y() == object.AbsBottom() ? object.AbsHeight() : -object.AbsHeight()};
}

} // namespace

StretchInteraction::StretchInteraction(SectionDesigner& designer, tsRectangle& object, StretchHandle handle,
                                       tsBand& band)
    : Interaction(designer, OutlineShape(object), FromFixedCorner(object, handle)),
      object_(&object),
      handle_(handle),
      band_(band),
      start_(outline_->oBoundingBox)
{
}

std::optional<BoundingBox> StretchInteraction::Limits() const
{
    // A side that is scrolled out of sight must not be pulled in with the one that is dragged.
    BoundingBox area = BandDesigner(designer_, band_).DrawArea();
    // The added box has the band's own bottom and height, so only the columns are widened.
    return area.Join({start_.AbsLeft(), area.AbsBottom(), start_.AbsWidth(), area.AbsHeight()});
}

void StretchInteraction::Follow(QPoint pointer)
{
    using enum StretchHandle;
    // A handle in the middle of a side changes one dimension; the other coordinate comes from the
    // starting box, so the pointer's drift does not count.
    if (handle_ == LeftMiddle || handle_ == RightMiddle)
        pointer.setY(start_.EndPoint().y());
    else if (handle_ == UpperMiddle || handle_ == LowerMiddle)
        pointer.setX(start_.EndPoint().x());

    const BoundingBox area = *Limits();
    outline_->Resize2Point(Snapped(designer_.Section(), Confined(pointer, area), area));
}

void StretchInteraction::Finish()
{
    const BoundingBox& box = outline_->oBoundingBox;
    if (!object_ || box.Size().isNull())
        return;
    // A line keeps its signs, because they tell which way it slants.
    designer_.ResizeObject(*object_,
                           [&] { object_->SetBoundingBox(StretchesLine() ? box : box.CloneNormalized()); });
}

std::optional<Qt::CursorShape> StretchInteraction::Pointer() const
{
    if (StretchesLine())
        return Qt::CrossCursor;

    using enum StretchHandle;
    switch (handle_) {
    case UpperLeft:
    case LowerRight: return Qt::SizeFDiagCursor;
    case UpperRight:
    case LowerLeft: return Qt::SizeBDiagCursor;
    case UpperMiddle:
    case LowerMiddle: return Qt::SizeVerCursor;
    case LeftMiddle:
    case RightMiddle: return Qt::SizeHorCursor;
    case None: break;
    }
    return std::nullopt;
}

} // namespace tessaly
