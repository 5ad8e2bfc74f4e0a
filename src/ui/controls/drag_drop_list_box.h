#pragma once

#include "ui/controls/drag_list.h"

#include <functional>

namespace tessaly {

/// A list box whose entries the user puts in order, by dragging them or with Ctrl and Up or Down.
class tsDragDropListBox : public DragList {
public:
    using DragList::DragList;

    /// The entry that was in row `from` is now in row `to`, and selected. Rows count from 0.
    std::function<void(int from, int to)> DragDropListBoxChange;

private:
    bool MayDrag(int) override { return true; }
    bool MayDrop(int, int) override { return true; }
    void Drop(int dragRow, int row) override;
};

} // namespace tessaly
