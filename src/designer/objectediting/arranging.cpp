/*
 * Sizes, aligns, centres and packs a selection of objects. Arrange treats the last object as the
 * reference: it sizes every object and aligns it in its band, then lines up the others with the
 * reference, and finally centres and packs. The order matters, because each stage reads the
 * positions that the one before has left. The helpers for edges and centres all come down to
 * MoveBy with the distance between the wanted and the present edge.
 */
#include "designer/objectediting/arranging.h"

#include "designer/context/band_lookup.h"
#include "designer/objectediting/placement.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/model/section.h"

#include <algorithm>
#include <vector>

namespace tessaly {

namespace {

using Objects = std::span<tsRectangle* const>;

// Unlike the objects' own setters, these do right by a box of negative extent.

void MoveLeftEdge(tsRectangle& object, int x)
{
    MoveBy(object, {x - object.WinLeft(), 0});
}

void MoveRightEdge(tsRectangle& object, int x)
{
    // The absolute width makes this work for a box that runs leftwards too: a right edge at 100
    // and a width of 30 or -30 both put the left edge at 70.
    MoveLeftEdge(object, x - object.AbsWidth());
}

void MoveTopEdge(tsRectangle& object, int y)
{
    MoveBy(object, {0, y - object.WinTop()});
}

void MoveBottomEdge(tsRectangle& object, int y)
{
    MoveTopEdge(object, y - object.AbsHeight());
}

int HalfRoundedUp(int extent)
{
    // An extent of 5 gives 3 and one of 4 gives 2.
    return (extent + 1) / 2;
}

void CenterOnColumn(tsRectangle& object, int x)
{
    // An object too wide for its centre stops at the left margin: a centre at 10 and a width of 41
    // would give 10 - 21 = -11, so it goes to 0.
    MoveLeftEdge(object, std::max(x - HalfRoundedUp(object.AbsWidth()), 0));
}

void CenterOnRow(tsRectangle& object, int y)
{
    MoveTopEdge(object, std::max(y - HalfRoundedUp(object.AbsHeight()), 0));
}

void SizeLike(tsRectangle& object, QSize size, AlignOptions options)
{
    // Takes over the amount but keeps the object's own sign. A line of width -30 that follows a
    // reference 50 wide becomes -50 and still runs leftwards.
    const int width = object.Size().width() < 0 ? -size.width() : size.width();
    const int height = object.Size().height() < 0 ? -size.height() : size.height();
    if (options & AlignOption::SameSize)
        object.SetSize({width, height});
    if (options & AlignOption::SameHorizontal)
        object.SetWidth(width);
    if (options & AlignOption::SameVertical)
        object.SetHeight(height);
}

/// Boxes end one pixel beyond the right margin. A line lies one further to the right when it runs leftwards,
/// and one further down unless it runs downwards. Existing layouts line up with both.
void AlignInBand(tsRectangle& object, const tsSection& section, AlignOptions options)
{
    const bool line = object.ObjType() == DrawObjectType::Line;
    const QPoint run = object.EndPoint() - object.Origin();
    // A level line from (50, 20) to (10, 20) has the run (-40, 0), so it gets one extra pixel in
    // both directions.
    const QPoint extra(line && run.x() < 0 ? 1 : 0, line && run.y() <= 0 ? 1 : 0);

    // The band is looked up once, before any move, so both vertical options refer to the band
    // where the object began. Outside all bands they are skipped, while the horizontal ones below
    // still apply.
    if (const tsBand* band = GetBandFromPointAbsolute(section, object.Origin())) {
        if (options & AlignOption::BandTop)
            MoveTopEdge(object, std::max(band->nCanvasTop, 0) + extra.y());
        if (options & AlignOption::BandBottom)
            MoveBottomEdge(object, band->nCanvasTop + band->nCanvasHeight + extra.y());
    }
    if (options & AlignOption::BandLeft)
        MoveLeftEdge(object, 0);
    if (options & AlignOption::BandRight)
        MoveRightEdge(object, section.HPrintAreaExtent() + 1 + extra.x());
}

void AlignWith(tsRectangle& object, const tsRectangle& reference, AlignOptions options)
{
    if (options & AlignOption::Left)
        MoveLeftEdge(object, reference.WinLeft());
    if (options & AlignOption::Right)
        MoveRightEdge(object, reference.WinRight());
    if (options & AlignOption::Top)
        MoveTopEdge(object, reference.WinTop());
    if (options & AlignOption::Bottom)
        MoveBottomEdge(object, reference.WinBottom());
    // Both halves round up. A reference at 100 with a width of 51 has its centre at 126, and an
    // object 20 wide then starts at 116.
    if (options & AlignOption::HorizontalCenter)
        CenterOnColumn(object, reference.WinLeft() + HalfRoundedUp(reference.AbsWidth()));
    if (options & AlignOption::VerticalCenter)
        CenterOnRow(object, reference.WinTop() + HalfRoundedUp(reference.AbsHeight()));
}

void CenterVertically(const tsSection& section, Objects objects)
{
    for (tsRectangle* object : objects) {
        if (const tsBand* band = GetBandFromPoint(section, object->Origin()))
            CenterOnRow(*object, band->nCanvasTop + band->nCanvasHeight / 2);
    }
}

/// The objects move as one group.
void CenterHorizontally(const tsSection& section, Objects objects)
{
    // The joined box is complete before anything moves, so every object gets the same distance and
    // the gaps between them stay. The list must not be empty, which Arrange ensures.
    BoundingBox group = objects.front()->oBoundingBox;
    for (const tsRectangle* object : objects.subspan(1))
        group.Join(object->oBoundingBox);
    for (tsRectangle* object : objects)
        MoveBy(*object, DistanceToMiddle(section, group));
}

/// The room that thick borders and a shadow take between two neighbours.
int Clearance(const tsRectangle& left, const tsRectangle& right)
{
    // A border of one pixel needs no extra room. A right border of 3, a neighbour's left border of
    // 2 and a shadow 4 to the right give 2 + 1 + 4 = 7; a shadow to the left adds nothing.
    return std::max(left.RightThickness - 1, 0) + std::max(right.LeftThickness - 1, 0) +
           (left.HasShadow() ? std::max(left.ShadowX, 0) : 0);
}

/// Those of the objects that the band holds, from back to front.
std::vector<tsRectangle*> HeldBy(const tsBand& band, Objects objects)
{
    std::vector<tsRectangle*> held;
    for (const auto& object : band.aObjList) {
        // The result follows the band's order and not the selection's, so the last one held, whose
        // height starts the rows, need not be Arrange's reference.
        if (std::ranges::find(objects, object.get()) != objects.end())
            held.push_back(object.get());
    }
    return held;
}

} // namespace

void _EvenHorizontally(std::vector<tsRectangle*> objects, int printAreaWidth)
{
    if (objects.size() < 2)
        return;
    // This must be read before sorting, which can put another object last.
    int rowTop = objects.back()->WinTop();
    int rowHeight = 0;
    std::ranges::stable_sort(objects, {}, &tsRectangle::AbsLeft);

    const tsRectangle* previous = nullptr;
    for (tsRectangle* object : objects) {
        int left = previous ? previous->WinRight() + Clearance(*previous, *object) + 1 : 0;
        // With a print area 500 wide, an object 30 wide at 480 would end at 510, beyond 501, and
        // starts a new row. The first object is exempt, so one that is too wide does not leave an
        // empty row above it.
        if (previous && left + object->AbsWidth() > printAreaWidth + 1) {
            rowTop += rowHeight + 1;
            left = rowHeight = 0;
        }
        MoveLeftEdge(*object, left);
        MoveTopEdge(*object, rowTop);
        rowHeight = std::max(rowHeight, object->AbsHeight());
        previous = object;
    }
}

void Arrange(const tsSection& section, Objects objects, AlignOptions options)
{
    if (objects.empty())
        return;
    // This refers to the object itself and not to a copy, so AlignWith sees where AlignInBand has
    // put it.
    const tsRectangle& reference = *objects.back();

    const QSize size(reference.AbsWidth(), reference.AbsHeight());
    for (tsRectangle* object : objects) {
        SizeLike(*object, size, options);
        AlignInBand(*object, section, options);
    }
    for (tsRectangle* object : objects.first(objects.size() - 1))
        AlignWith(*object, reference, options);

    if (options & AlignOption::BandCenterVertical)
        CenterVertically(section, objects);
    if (options & AlignOption::BandCenterHorizontal)
        CenterHorizontally(section, objects);
    if (options & AlignOption::EvenHorizontal) {
        // Each band is packed by itself, so objects of different bands do not share rows.
        for (const auto& band : section.Bands())
            _EvenHorizontally(HeldBy(*band, objects), section.HPrintAreaExtent());
    }
}

} // namespace tessaly
