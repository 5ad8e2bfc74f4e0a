#pragma once

#include "engine/support/bounding_box.h"
#include "platform/os/guarded.h"

#include <optional>
#include <vector>

namespace tessaly {

class tsRectangle;

/// The selected objects of one section, in the order in which they were chosen. An object is listed, once,
/// exactly while its `Selected` is set; one that is destroyed drops out by itself.
class Selection {
public:
    /// `aSelected`
    std::vector<tsRectangle*> Objects() const;
    bool IsEmpty() const { return Objects().empty(); }

    /// `oLastSelected`: the object that is stretched and that the status bar describes. There may be none.
    tsRectangle* Primary() const;
    void SetPrimary(tsRectangle& object);

    /// Leaves the primary object as it is.
    void Add(tsRectangle& object);
    /// Adds the object if need be, and makes it the primary one and the last of the list.
    void Pick(tsRectangle& object);
    /// The last of those that remain becomes the primary object.
    void Remove(tsRectangle& object);
    void Clear();

    /// The objects' own boxes joined, without borders, shadows and handles.
    std::optional<BoundingBox> CalcSelectedObjectBoundingArea() const;

private:
    std::vector<GuardedPtr<tsRectangle>> aSelected;
    GuardedPtr<tsRectangle> oLastSelected;
};

} // namespace tessaly
