/*
 * Turns mouse and key events into `MayDrag`, `MayDrop` and `Drop` calls on the derived class. A
 * press arms the list, the first move may start the drag, and the release drops. `dragRow_` holds
 * the source row meanwhile, because the selection moves on to the target.
 */
#include "ui/controls/drag_list.h"

#include "engine/support/errors.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace tessaly {

void DragList::mousePressEvent(QMouseEvent* event)
{
    dragRow_ = -1;
    armed_ = event->button() == Qt::LeftButton && indexAt(event->pos()).isValid();
    tsListBox::mousePressEvent(event);
}

void DragList::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        return tsListBox::mouseMoveEvent(event);

    Contained([&] {
        // Only the first move after a press decides; a refused row isn't asked about again. It
        // must precede the base class's handler, which may move the selection.
        if (std::exchange(armed_, false) && SelectedRow() >= 0 && MayDrag(SelectedRow()))
            dragRow_ = SelectedRow();
        tsListBox::mouseMoveEvent(event);
        if (IsDragging())
            viewport()->setCursor(MayDrop(dragRow_, SelectedRow()) ? Qt::UpArrowCursor : Qt::ForbiddenCursor);
    });
}

void DragList::mouseReleaseEvent(QMouseEvent* event)
{
    tsListBox::mouseReleaseEvent(event);
    armed_ = false;
    viewport()->unsetCursor();

    // Cleared before `Drop`, so `IsDragging` is already false while the derived class acts.
    const int dragRow = std::exchange(dragRow_, -1);
    const int row = SelectedRow();
    if (event->button() != Qt::LeftButton || dragRow < 0 || row < 0)
        return;
    Contained([&] {
        if (MayDrop(dragRow, row))
            Drop(dragRow, row);
    });
}

void DragList::keyPressEvent(QKeyEvent* event)
{
    const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (vertical && event->modifiers().testFlag(Qt::ControlModifier))
        Contained([&] { DropOnNeighbour(event->key() == Qt::Key_Up ? -1 : 1); });
    else
        tsListBox::keyPressEvent(event);
}

void DragList::DropOnNeighbour(int step)
{
    const int dragRow = SelectedRow();
    if (dragRow < 0 || !MayDrag(dragRow))
        return;
    // Passes over rows that refuse and stops at either end without wrapping round.
    for (int row = dragRow + step; row >= 0 && row < count(); row += step) {
        if (MayDrop(dragRow, row)) {
            // Makes `IsDragging` true for whoever hears of this selection change.
            dragRow_ = dragRow;
            setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            dragRow_ = -1;
            Drop(dragRow, row);
            return;
        }
    }
}

} // namespace tessaly
