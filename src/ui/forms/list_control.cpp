/*
 * Gives list boxes and combo boxes one interface based on rows. After the constructor exactly one
 * of `combo_` and `list_` is set, and the methods either branch on that or use the item model both
 * kinds have. Texts are stored under the display role and values under Qt::UserRole. Selecting by
 * text or value finds a row first and ends in SelectRow.
 */
#include "ui/forms/list_control.h"

#include "platform/runtime/error.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace tessaly {

ListControl::ListControl(QWidget& widget, bool sorted)
    : widget_(widget),
      combo_(qobject_cast<QComboBox*>(&widget)),
      list_(qobject_cast<QListWidget*>(&widget)),
      sorted_(sorted)
{
    if (!combo_ && !list_)
        throw Error("The control " + widget.objectName() + " is not a list.");
}

int ListControl::Count() const
{
    return Model().rowCount();
}

QStringList ListControl::Texts() const
{
    QStringList texts;
    for (int row = 0; row < Count(); ++row)
        texts << TextAt(row);
    return texts;
}

QString ListControl::TextAt(int row) const
{
    // Row -1 gives an invalid index, whose data is an empty QVariant, so CurrentText and
    // CurrentValue need no test for a missing selection.
    return Model().index(row, 0).data().toString();
}

QVariant ListControl::ValueAt(int row) const
{
    return Model().index(row, 0).data(Qt::UserRole);
}

// With nothing selected in a list box, `value(0)` yields an invalid index, whose row is -1, just
// as a combo box reports it.
int ListControl::CurrentRow() const
{
    // A list box makes a row current without selecting it as soon as it gets the focus.
    return combo_ ? combo_->currentIndex() : list_->selectionModel()->selectedIndexes().value(0).row();
}

int ListControl::Add(const QString& text, const QVariant& value)
{
    int row = Count();
    // Walks back from the end past greater entries: "banana" added to "Apple", "Cherry" steps over
    // "Cherry" and gets row 1. Equal texts stay in the order they were added. The entries must
    // already be in order.
    while (sorted_ && row > 0 && TextAt(row - 1).compare(text, Qt::CaseInsensitive) > 0)
        --row;
    Insert(row, text, value);
    return row;
}

void ListControl::Insert(int row, const QString& text, const QVariant& value)
{
    // Silences the widget but not its model, whose signals the view needs to show the new row.
    const QSignalBlocker silence(widget_);
    if (list_) {
        auto* item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, value);
        list_->insertItem(row, item);
        return;
    }
    // A combo box selects its first entry by itself, over whatever was typed.
    const bool unselected = combo_->currentIndex() < 0;
    // Taken before the insertion, because setting the index back to -1 empties the field.
    const QString typed = combo_->currentText();
    combo_->insertItem(row, text, value);
    if (unselected) {
        combo_->setCurrentIndex(-1);
        combo_->setEditText(typed);
    }
}

void ListControl::SetTextAt(int row, const QString& text)
{
    const QSignalBlocker silence(widget_);
    Model().setData(Model().index(row, 0), text, Qt::DisplayRole);
}

void ListControl::Remove(int row)
{
    const QSignalBlocker silence(widget_);
    // Deselected before the removal, or the widget would move on to a neighbouring entry by
    // itself.
    if (row == CurrentRow())
        SelectRow(-1);
    Model().removeRow(row);
}

void ListControl::Clear()
{
    const QSignalBlocker silence(widget_);
    if (combo_)
        combo_->clear();
    else
        list_->clear();
}

void ListControl::Fill(const QStringList& texts)
{
    Clear();
    // In a sorted list rows and values differ: "b", "a" puts "a" in row 0 with value 1, which
    // still leads back to its place in `texts`.
    for (int index = 0; index < texts.size(); ++index)
        Add(texts[index], index);
}

bool ListControl::SelectRow(int row)
{
    const bool exists = row >= 0 && row < Count();
    const QSignalBlocker silence(widget_);
    if (combo_)
        combo_->setCurrentIndex(exists ? row : -1);
    else
        list_->setCurrentRow(exists ? row : -1, QItemSelectionModel::ClearAndSelect);
    return exists;
}

bool ListControl::SelectText(const QString& text)
{
    // Compares whole texts, so "total" finds "Total" but not "Totals".
    return SelectRow(Find(Qt::DisplayRole, text, Qt::MatchFixedString));
}

bool ListControl::SelectValue(const QVariant& value)
{
    return SelectRow(Find(Qt::UserRole, value, Qt::MatchExactly));
}

QAbstractItemModel& ListControl::Model() const
{
    return combo_ ? *combo_->model() : *list_->model();
}

int ListControl::Find(int role, const QVariant& wanted, Qt::MatchFlags match) const
{
    // Stops at the first match from row 0, so the earliest of several duplicates wins. No match,
    // or an empty list, gives -1.
    return Model().match(Model().index(0, 0), role, wanted, 1, match).value(0).row();
}

} // namespace tessaly
