/*
 * Finds, removes and reorders the drawing objects of one band. Everything works on the band's
 * object list, whose order is the stacking order with the backmost object first. Changes ask the
 * section designer to repaint the band's rows.
 */
#include "designer/designsurface/band_designer.h"

#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/section_designer.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/model/band.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

namespace tessaly {

namespace {

bool IsSelected(const std::unique_ptr<tsRectangle>& object)
{
    return object->Selected;
}

} // namespace

BoundingBox BandDesigner::DrawArea() const
{
    // The columns come from the visible part of the page, the rows from the band, so the box
    // follows a sideways scroll.
    const BoundingBox view = designer_.XlateCVBB2Obj(designer_.Canvas().rect());
    return {view.Left(), band_.nCanvasTop, view.Width(), band_.nCanvasHeight};
}

tsRectangle* BandDesigner::HitTest(QPoint point) const
{
    // Searching from the end finds the object in front first where several overlap.
    const auto hit = std::find_if(band_.aObjList.rbegin(), band_.aObjList.rend(),
                                  [&](const auto& object) { return object->HitTest(point); });
    return hit == band_.aObjList.rend() ? nullptr : hit->get();
}

std::vector<tsRectangle*> BandDesigner::ObjectsInArea(const BoundingBox& area) const
{
    // AbsBottom is the smaller row and AbsTop the larger. For a band of rows 100 to 200, an area
    // from 150 to 260 is cut to 150 to 200.
    const int first = std::max(band_.nCanvasTop, area.AbsBottom());
    const int last = std::min(band_.nCanvasBottom, area.AbsTop());
    if (first > last)
        return {};

    // The test leaves out a box's last row and column, so a sweep along one line would never touch anything.
    constexpr int thinnest = 2;
    const BoundingBox part(area.AbsLeft(), first, std::max(area.AbsWidth(), thinnest),
                           std::max(last - first, thinnest));
    std::vector<tsRectangle*> touched;
    for (const auto& object : band_.aObjList) {
        if (object->IntersectsHitTestArea(part))
            touched.push_back(object.get());
    }
    return touched;
}

int BandDesigner::MinObjectX() const
{
    int x = 32000;
    for (const auto& object : band_.aObjList)
        x = std::min(x, object->oBoundingBox.Left());
    return x;
}

int BandDesigner::MaxObjectX() const
{
    int x = -1000;
    for (const auto& object : band_.aObjList)
        x = std::max(x, object->oBoundingBox.Right());
    return x;
}

bool BandDesigner::DeleteSelectedObjects(EditActionCode action)
{
    // This must come before the removal, because it looks for selected objects in the list.
    RepaintSelectedObjects();

    // A frame that is destroyed tells the window, which must then find the band's list in order.
    auto& objects = band_.aObjList;
    // The survivors keep their stacking order. A selected object that refuses the action stays
    // too.
    const auto doomed = std::stable_partition(objects.begin(), objects.end(), [&](const auto& object) {
        return !object->Selected || !object->CanPerformEditAction(action);
    });
    // The vector owns the removed objects until the function returns, so they are destroyed after
    // the erase below.
    const std::vector deleted(std::make_move_iterator(doomed), std::make_move_iterator(objects.end()));
    objects.erase(doomed, objects.end());
    return !deleted.empty();
}

void BandDesigner::Send2Back()
{
    auto& objects = band_.aObjList;
    // The partition returns the end of the selected group, which is then reversed. With b and d
    // selected, A b C d becomes b d A C and then d b A C.
    std::reverse(objects.begin(), std::stable_partition(objects.begin(), objects.end(), IsSelected));
    RepaintSelectedObjects();
}

void BandDesigner::Send2Front()
{
    // Unselected objects move to the start of the list, so the selected ones are painted last.
    std::stable_partition(band_.aObjList.begin(), band_.aObjList.end(), std::not_fn(IsSelected));
    RepaintSelectedObjects();
}

void BandDesigner::RepaintSelectedObjects() const
{
    if (std::ranges::any_of(band_.aObjList, IsSelected))
        designer_.RepaintObjectBB(DrawArea());
}

} // namespace tessaly
