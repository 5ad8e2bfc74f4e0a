#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QAbstractItemModel;
class QComboBox;
class QListWidget;
class QWidget;

namespace tessaly {

/// The entries of a list box, drop-down list or combo box, each a text and a value. Rows count from 0, and
/// -1 is none. What is changed here calls no handler.
class ListControl {
public:
    /// Raises an error when the widget is no list.
    ListControl(QWidget& widget, bool sorted);

    int Count() const;
    QStringList Texts() const;

    /// Empty for a row that does not exist.
    QString TextAt(int row) const;
    QVariant ValueAt(int row) const;

    int CurrentRow() const;
    QString CurrentText() const { return TextAt(CurrentRow()); }
    QVariant CurrentValue() const { return ValueAt(CurrentRow()); }

    /// Adds an entry, at the end unless the list is sorted, and answers its row. It is not selected.
    int Add(const QString& text, const QVariant& value = {});
    void Insert(int row, const QString& text, const QVariant& value = {});
    void SetTextAt(int row, const QString& text);

    /// Removing the selected entry leaves none selected.
    void Remove(int row);
    void Clear();

    /// Replaces all entries; the value of each is its index in `texts`.
    void Fill(const QStringList& texts);

    /// Each selects nothing, and answers false, when there is no such entry. Letter case is ignored.
    bool SelectRow(int row);
    bool SelectText(const QString& text);
    bool SelectValue(const QVariant& value);

private:
    QAbstractItemModel& Model() const;
    int Find(int role, const QVariant& wanted, Qt::MatchFlags match) const;

    QWidget& widget_;
    QComboBox* combo_;
    QListWidget* list_;
    bool sorted_;
};

} // namespace tessaly
