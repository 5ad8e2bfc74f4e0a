/*
 * Moves the dropped entry and then reports it.
 */
#include "ui/controls/drag_drop_list_box.h"

#include <QSignalBlocker>

namespace tessaly {

void tsDragDropListBox::Drop(int dragRow, int row)
{
    if (dragRow == row)
        return;
    {
        const QSignalBlocker silence(this);
        // The entry is taken out first, so moving row 1 to 3 turns ABCD into ACDB.
        insertItem(row, takeItem(dragRow));
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    if (DragDropListBoxChange)
        DragDropListBoxChange(dragRow, row);
}

} // namespace tessaly
