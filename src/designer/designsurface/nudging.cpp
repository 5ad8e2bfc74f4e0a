/*
 * Carries out keyboard moves and resizes. NudgeSelection shifts the whole selection by one
 * distance, taken from the grid when snapping is on and otherwise from the key step and the room
 * left on the page. ResizePrimaryObject changes only the primary object, by the given direction
 * itself, after checking it against its band. The distances are worked out for a direction of one
 * pixel along one axis.
 */
#include "designer/designsurface/nudging.h"

#include "designer/context/band_lookup.h"
#include "designer/designsurface/grid.h"
#include "designer/designsurface/section_designer.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"

#include <algorithm>

namespace tessaly {

namespace {

// The product with the direction keeps only the axis of movement and makes the distance positive
// both ways. With a step of 8, a corner at 13 is 3 from the line to its right and 5 from the one
// to its left. If no line fits, the corner's own coordinate comes back and the distance is 0.
int DistanceToGridLine(const tsSection& section, const BoundingBox& box, QPoint direction)
{
    const BoundingBox area = MoveSnapArea(section);
    // AbsBottom is the smaller y, so this is the upper left corner.
    const QPoint corner(box.AbsLeft(), box.AbsBottom());
    const QPoint next(CalcNextHGridLoc(section, corner.x(), direction.x(), area),
                      CalcNextVGridLoc(section, corner.y(), direction.y(), area));
    return QPoint::dotProduct(next - corner, direction);
}

// Negative when the box already reaches past that edge, which the caller treats as no room.
int RoomOnPage(const tsSection& section, const BoundingBox& box, QPoint direction)
{
    if (direction.x() != 0)
        return direction.x() < 0 ? box.AbsLeft() - section.MaxObjLeft()
                                 : section.MaxObjRight() - box.AbsRight();
    return direction.y() < 0 ? box.AbsBottom() - section.MaxObjBottom() : section.MaxObjTop() - box.AbsTop();
}

int HeldKeyStep(const ReportDocument& report, QPoint direction)
{
    return (direction.x() != 0 ? report.nHPixelsPerInch : report.VPixelsPerUnit()) / 8;
}

// Looks at the line's free end by its signed coordinates, so the end may pass its start and the
// line may turn round.
bool CanMoveEnd(const BoundingBox& line, const tsBand& band, QPoint direction)
{
    if (direction.x() != 0)
        return direction.x() < 0 ? line.Right() > band.oOwner.MaxObjLeft()
                                 : line.Right() < band.oOwner.MaxObjRight();
    return direction.y() < 0 ? line.Top() > band.nCanvasTop : line.Top() < band.nCanvasBottom;
}

// Shrinking stops at one pixel, and growth stops at the right limit of the section or the lower
// end of the band.
bool CanMoveEdge(const BoundingBox& box, const tsBand& band, QPoint direction)
{
    if (direction.x() != 0)
        return direction.x() < 0 ? box.AbsWidth() > 1 : box.AbsRight() < band.oOwner.MaxObjRight();
    return direction.y() < 0 ? box.AbsHeight() > 1 : box.AbsTop() < band.nCanvasBottom;
}

} // namespace

void NudgeSelection(SectionDesigner& designer, QPoint direction, bool held)
{
    const std::optional<BoundingBox> box = designer.Selected().CalcSelectedObjectBoundingArea();
    if (!box)
        return;

    ReportDocument& report = designer.Report();
    const int step = held ? HeldKeyStep(report, direction) : 1;
    // While snapping is on, a held key goes from line to line and its longer step is not used.
    const int distance = report.lSnapOn ? DistanceToGridLine(designer.Section(), *box, direction)
                                        : std::min(step, RoomOnPage(designer.Section(), *box, direction));
    // Without room or a grid line the report is not marked as changed.
    if (distance > 0) {
        designer.RepositionSelectedObjects(direction * distance, true);
        report.SetRptUpdated(true);
    }
}

void ResizePrimaryObject(SectionDesigner& designer, QPoint direction)
{
    tsRectangle* object = designer.Selected().Primary();
    // A missing object and an object outside the bands end up in the same early return.
    const tsBand* band = object ? BandHolding(designer.Section(), *object) : nullptr;
    if (!band)
        return;

    const bool isLine = object->ObjType() == DrawObjectType::Line;
    if (!(isLine ? CanMoveEnd : CanMoveEdge)(object->oBoundingBox, *band, direction))
        return;
    // The change is passed as a callback, so the designer decides when it runs. The references it
    // captures last only for this call.
    designer.ResizeObject(*object, [&] {
        // A line takes the direction straight into its signed size. Other shapes move only their
        // right edge or, since AbsTop is the larger y, their lower one, and the opposite edge
        // stays.
        if (isLine)
            object->SetSize(object->Size() + QSize(direction.x(), direction.y()));
        else if (direction.x() != 0)
            object->SetAbsRight(object->AbsRight() + direction.x());
        else
            object->SetAbsTop(object->AbsTop() + direction.y());
    });
}

} // namespace tessaly
