/*
 * Reads the entries' values and the selected row of a list widget.
 */
#include "ui/controls/list_box.h"

namespace tessaly {

QVariantList tsListBox::ReturnValues() const
{
    QVariantList values;
    for (int row = 0; row < count(); ++row)
        values << item(row)->data(Qt::UserRole);
    return values;
}

int tsListBox::SelectedRow() const
{
    // Without a selection, value(0) is an invalid index, whose row is -1.
    return selectedIndexes().value(0).row();
}

} // namespace tessaly
