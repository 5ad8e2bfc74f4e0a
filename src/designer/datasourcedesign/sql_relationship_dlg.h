#pragma once

#include "ui/forms/dialog_window.h"

#include <QString>

namespace tessaly {

class tsSQLTable;

extern const FormTable tsSQLRelationshipDialog;

/// Edits how a table of a FROM tree is joined to its parent. It changes neither.
///
/// Each row of its three lists is one condition, and there is always at least one.
class tsSQLRelationshipDlg : public DialogWindow {
public:
    tsSQLRelationshipDlg(QWidget* owner, tsSQLTable& parent, tsSQLTable& child);

    // The conditions, as three lists with commas
    QString ParentRelationExpression() const { return Joined("ParentListBox"); }
    QString RelationOperators() const { return Joined("OpListBox"); }
    QString ChildRelationExpression() const { return Joined("ChildListBox"); }

    /// One of the join types of `tsSQLTable`.
    QString RelationType() const;

private:
    QString Joined(const char* list) const;
    void FillSide(const char* label, TextId heading, const char* combo, tsSQLTable& table);
    void FillConditions(const tsSQLTable& child);
    void AddCondition(const QString& parentColumn, const QString& comparison, const QString& childColumn);
    void SelectCondition(int row);
    void ReplaceSelected(const char* list, const QString& text);
    void OnAddBtn();
    void OnDeleteBtn();
};

} // namespace tessaly
