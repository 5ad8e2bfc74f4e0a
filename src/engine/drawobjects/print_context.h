#pragma once

namespace tessaly {

class GDIObjectCache;
class PtrDevice;

/// One output of a band, as its objects see it.
struct PrintContext {
    PtrDevice& device;
    GDIObjectCache& cache;

    /// Added to an object's own coordinates to give those of the page.
    int xOffset = 0;
    int yOffset = 0;

    /// When false the call only measures.
    bool draw = true;
    /// The lowest row of the page that the band may use.
    int pageLimit = 0;
    /// The band is printed once more, on a new page, for the objects that did not finish.
    bool reprint = false;
    /// A text that grows may leave its first line to where the band goes on, rather than lay it out below the
    /// limit. Where it goes on at the head of a page, it may not, so that it always gets further.
    bool mayWait = true;

    PrintContext MovedRight(int distance) const
    {
        PrintContext moved = *this;
        moved.xOffset += distance;
        return moved;
    }
};

} // namespace tessaly
