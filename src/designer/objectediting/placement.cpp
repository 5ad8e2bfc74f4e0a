/*
 * Works out where objects may lie and moves them there, from plain distances up to a change of
 * band. Rows grow downwards, so AbsBottom() is an object's upper edge and AbsTop() its lower one.
 * RehomeStray joins the steps: SettleInBand picks the band, MoveOffStrip brings the upper edge
 * into its rows, and TransferDrawObject passes on the ownership.
 */
#include "designer/objectediting/placement.h"

#include "designer/context/band_lookup.h"
#include "engine/drawobjects/fixed_field.h"
#include "engine/drawobjects/object_records.h"
#include "engine/model/section.h"

#include <algorithm>

namespace tessaly {

namespace {

/// How far below its band an object's middle may lie.
constexpr int allowedOverhang = 8;

// For the range 0 to 100, a span from -5 to 20 gives 5, one from 90 to 110 gives -10, and one
// inside gives 0. If both ends stick out, the low end wins: -5 to 120 gives 5.
int DistanceInto(int first, int last, int lowest, int highest)
{
    return first < lowest ? lowest - first : std::min(highest - last, 0);
}

void MoveUpperEdge(tsRectangle& object, int row)
{
    MoveBy(object, {0, row - object.AbsBottom()});
}

// With nCanvasBottom at 100, an object that starts at 98 and is 30 high has its middle at 113,
// past 108, and hangs below. One that is 18 high has its middle at 107 and stays.
bool HangsBelow(const tsRectangle& object, const tsBand& band)
{
    const double middle = object.AbsBottom() + object.AbsHeight() / 2.0;
    return object.AbsTop() > band.nCanvasBottom && middle > band.nCanvasBottom + allowedOverhang;
}

} // namespace

void MoveBy(tsRectangle& object, QPoint distance)
{
    object.SetOrigin(object.Origin() + distance);
}

QPoint Confined(QPoint point, const BoundingBox& area)
{
    return {std::min(std::max(point.x(), area.AbsLeft()), area.AbsRight()),
            std::min(std::max(point.y(), area.AbsBottom()), area.AbsTop())};
}

QPoint DistanceOntoPage(const tsSection& section, const BoundingBox& box)
{
    const QPoint onPage(
        DistanceInto(box.AbsLeft(), box.AbsRight(), section.MaxObjLeft(), section.MaxObjRight()),
        DistanceInto(box.AbsBottom(), box.AbsTop(), section.MaxObjBottom(), section.MaxObjTop()));
    using ObjectRecord::highestWide, ObjectRecord::lowestWide;
    // Applied to the box as already moved onto the page, so the limits of the file have the last
    // word.
    const QPoint stored(
        DistanceInto(box.AbsLeft() + onPage.x(), box.AbsRight() + onPage.x(), lowestWide, highestWide),
        DistanceInto(box.AbsBottom() + onPage.y(), box.AbsTop() + onPage.y(), lowestWide, highestWide));
    return onPage + stored;
}

QPoint DistanceToMiddle(const tsSection& section, const BoundingBox& box)
{
    // With a print width of 500, a box 100 wide that starts at 30 gets 400 / 2 - 30 = 170. The
    // result is negative for a box that has to move left.
    return {(section.HPrintAreaExtent() - box.AbsWidth()) / 2 - box.AbsLeft(), 0};
}

void KeepWithinRightMargin(tsRectangle& object, const tsSection& section)
{
    // One that starts in the margin was put there, and is only kept on the paper.
    const int printWidth = section.HPrintAreaExtent();
    // The limit is the first column that is no longer allowed, hence the 1 added to the last one
    // on the paper.
    const int limit = object.AbsLeft() < printWidth ? printWidth : section.MaxObjRight() + 1;
    const int overshoot = object.oBoundingBox.WinRight() - limit;
    if (overshoot <= 0)
        return;
    // With a limit of 500, an object at 30 that is 520 wide overshoots by 50 but can move only 30,
    // to column 0; it is then narrowed to 500. The inner max keeps an object that starts left of 0
    // from being pushed right.
    MoveBy(object, {-std::min(overshoot, std::max(object.AbsLeft(), 0)), 0});
    if (object.oBoundingBox.WinRight() > limit)
        object.SetAbsWidth(std::max(limit - object.AbsLeft(), 1));
}

void KeepInBand(tsRectangle& object, const tsBand& band)
{
    // The lower edge comes first and the upper edge second, so that for an object higher than the
    // band the upper edge wins.
    MoveBy(object, {0, std::min(band.nCanvasBottom - object.AbsTop(), 0)});
    MoveUpperEdge(object, std::max(object.AbsBottom(), band.nCanvasTop));
}

void MoveOffStrip(tsRectangle& object, const tsBand& band)
{
    MoveUpperEdge(object, std::max(std::min(object.AbsBottom(), band.nCanvasBottom), band.nCanvasTop));
}

tsBand& SettleInBand(tsRectangle& object, const tsSection& section)
{
    // Capped at the last band's position, so that an object below the whole stack is looked up in
    // the last band.
    const int row = std::min(object.AbsBottom(), section.Bands().back()->nPosition);
    tsBand* band = GetBandFromPointAbsolute(section, {0, row});
    if (tsBand* next = BandOrStripAt(section, {0, band->nPosition + 1}); next && HangsBelow(object, *band))
        band = next;
    // This only ever moves the object down, to the band's first row.
    MoveUpperEdge(object, std::max(object.AbsBottom(), band->nCanvasTop));
    return *band;
}

void TransferDrawObject(const tsRectangle& object, tsBand& band, tsBand& target)
{
    // Taking an object out and adding it again would bring it to the front of its own band.
    if (&target == &band)
        return;
    if (std::unique_ptr<tsRectangle> taken = band.TakeDrawObject(object))
        target.AddDrawObject(std::move(taken));
}

void RehomeStray(tsRectangle& object, const tsSection& section)
{
    // An object that no band holds stays where it is.
    tsBand* band = BandHolding(section, object);
    if (!band)
        return;
    if (section.IsCrossTab() && dynamic_cast<const tsFixedField*>(&object)) {
        KeepInBand(object, *band);
    } else if (object.AbsBottom() < band->nCanvasTop || object.AbsBottom() > band->nCanvasBottom) {
        tsBand& target = SettleInBand(object, section);
        MoveOffStrip(object, target);
        TransferDrawObject(object, *band, target);
    }
}

} // namespace tessaly
