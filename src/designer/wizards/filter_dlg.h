#pragma once

#include "designer/wizards/filter_row.h"
#include "platform/os/guarded.h"
#include "ui/forms/dialog_window.h"

#include <functional>
#include <vector>

namespace tessaly {

class tsSection;

extern const FormTable tsRWFilterDialog;

/// The wizard page that makes a filter out of at most one condition for each field.
class tsRWFilterDlg : public DialogWindow {
public:
    explicit tsRWFilterDlg(QWidget* wizard);

    /// Offers the section's fields, and forgets all conditions.
    void SetAvailableFields(tsSection& section);

    /// Empty when no field has a condition.
    QString BuildExpression() const { return tessaly::BuildExpression(rows_); }
    /// False after telling the user of the first condition that does not compile.
    bool CheckExpressions();

private:
    /// Null while no field is selected.
    FilterRow* CurrentRow();
    void WhenRowChanged(const char* control, std::function<void(FilterRow&)> change);
    void OnExpBtn();
    void ShowRow();
    /// Shows all of the current row but its value, which the user may be typing.
    void ControlValid();

    GuardedPtr<tsSection> section_;
    std::vector<FilterRow> rows_; ///< Row for row as in the list.
};

} // namespace tessaly
