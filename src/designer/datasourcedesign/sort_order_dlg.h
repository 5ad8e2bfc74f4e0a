#pragma once

#include "engine/datasources/sort_order.h"
#include "platform/os/guarded.h"
#include "ui/forms/dialog_window.h"

namespace tessaly {

class tsDataSource;

extern const FormTable tsSortOrderDialog;

/// Edits a copy of a data source's sort order. A wizard makes it without a data source, and embeds it.
class tsSortOrderDlg : public DialogWindow {
public:
    explicit tsSortOrderDlg(QWidget* owner, tsDataSource* source = nullptr);

    /// Offers the fields of this data source, and adds its sort entries to those chosen so far. Of these it
    /// first drops the ones whose field the data source's section does not have.
    void SetDataSource(tsDataSource& source);

    const SortOrder& Order() const { return order_; }
    bool Unique() const { return IsChecked("Unique"); }

private:
    bool IsInOrder(const QString& field) const;
    bool CanAdd() const;
    void UpdateControls();
    void AddField();
    void OnAddBtn();
    void OnRemoveBtn();
    void OnDirection();
    void OnTables();

    GuardedPtr<tsDataSource> source_;
    SortOrder order_; ///< row for row as in the list
};

} // namespace tessaly
