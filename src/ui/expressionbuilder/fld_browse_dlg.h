#pragma once

#include "engine/expressions/expression_scope.h"
#include "ui/forms/dialog_window.h"

#include <optional>

namespace tessaly {

class FieldCursor;
struct FieldInfo;

extern const FormTable tsFldBrowseDialog;

/// Shows the first values of a field, and its type. Nothing stays open once it is made.
class tsFldBrowseDlg : public DialogWindow {
public:
    /// `table` is what the section's `TableType` answers for the table's name.
    tsFldBrowseDlg(QWidget* owner, const QString& tableName, const QString& fieldName,
                   const std::optional<TableOrigin>& table);

private:
    void ListValues(FieldCursor& cursor);
    void DisplayInfo(const FieldInfo& field);
};

/// What a Browse button does: looks for the field's table in the section, and runs `tsFldBrowseDlg`.
void BrowseField(QWidget* owner, const ExpressionScope& section, const ExpressionField& field);

} // namespace tessaly
