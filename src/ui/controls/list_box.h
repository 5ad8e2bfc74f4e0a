#pragma once

#include <QListWidget>
#include <QVariantList>

namespace tessaly {

/// A list box whose values can be read as a whole. It is filled through `Form::List`, like any other.
class tsListBox : public QListWidget {
public:
    explicit tsListBox(QWidget* parent) : QListWidget(parent) {}

    /// The value of each entry, in the order shown.
    QVariantList ReturnValues() const;

protected:
    /// Counts from 0; -1 when none is selected.
    int SelectedRow() const;
};

} // namespace tessaly
