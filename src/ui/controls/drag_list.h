#pragma once

#include "ui/controls/list_box.h"

namespace tessaly {

/// A list in which a row can be dragged onto another: the selection follows the pointer and marks the target.
/// Ctrl with Up or Down drops the selected row on the nearest one that takes it.
class DragList : public tsListBox {
public:
    using tsListBox::tsListBox;

    /// Whether the selection only marks the target of a drag.
    bool IsDragging() const { return dragRow_ >= 0; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    virtual bool MayDrag(int row) = 0;
    virtual bool MayDrop(int dragRow, int row) = 0;
    virtual void Drop(int dragRow, int row) = 0;

    void DropOnNeighbour(int step);

    bool armed_ = false; ///< the button is down and the pointer has not moved yet
    int dragRow_ = -1;
};

} // namespace tessaly
