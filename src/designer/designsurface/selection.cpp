/*
 * Keeps the list of chosen objects in step with the flag that each of them carries: adding sets
 * the flag and lists the object, removing and clearing undo both. Readers get a copy of the list
 * without the null entries. The primary object is held apart from the list.
 */
#include "designer/designsurface/selection.h"

#include "engine/drawobjects/rectangle.h"

#include <algorithm>

namespace tessaly {

std::vector<tsRectangle*> Selection::Objects() const
{
    std::vector<tsRectangle*> objects(aSelected.begin(), aSelected.end());
    std::erase(objects, nullptr);
    return objects;
}

tsRectangle* Selection::Primary() const
{
    return oLastSelected;
}

void Selection::SetPrimary(tsRectangle& object)
{
    oLastSelected = &object;
}

void Selection::Add(tsRectangle& object)
{
    if (object.Selected)
        return;
    object.Select(true);
    aSelected.emplace_back(&object);
}

void Selection::Pick(tsRectangle& object)
{
    Add(object);
    // The object trades places with the last one: with A, B, C listed, picking A gives C, B, A.
    if (const auto place = std::ranges::find(aSelected, &object, &GuardedPtr<tsRectangle>::get);
        place != aSelected.end())
        std::iter_swap(place, aSelected.end() - 1);
    SetPrimary(object);
}

void Selection::Remove(tsRectangle& object)
{
    object.Select(false);
    std::erase_if(aSelected, [&](const tsRectangle* listed) { return !listed || listed == &object; });
    // Null entries were erased along with the object, so the last entry is a live one.
    oLastSelected = aSelected.empty() ? nullptr : aSelected.back().get();
}

void Selection::Clear()
{
    for (tsRectangle* object : Objects())
        object->Select(false);
    aSelected.clear();
    oLastSelected = nullptr;
}

std::optional<BoundingBox> Selection::CalcSelectedObjectBoundingArea() const
{
    std::optional<BoundingBox> area;
    for (const tsRectangle* object : Objects())
        area = area ? area->Join(object->oBoundingBox) : object->oBoundingBox;
    return area;
}

} // namespace tessaly
