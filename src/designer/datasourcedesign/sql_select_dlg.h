#pragma once

#include "ui/forms/dialog_window.h"

#include <QString>

namespace tessaly {

class tsSQLQuery;

extern const FormTable tsSQLSelectDialog;
extern const FormTable tsShowSQLDialog;

/// Edits the clauses of a query, which it leaves untouched, and shows or tests the statement that they make.
class tsSQLSelectDlg : public DialogWindow {
public:
    tsSQLSelectDlg(QWidget* owner, tsSQLQuery& query);

    // The texts are without leading and trailing blanks.
    QString UserCols() const { return Trimmed("ColEdit"); }
    QString From() const { return Trimmed("TablesEdit"); }
    QString Where() const { return Trimmed("RelEdit"); }
    QString Filter() const { return Trimmed("FilterEdit"); }
    QString GroupBy() const { return Trimmed("GroupByEdit"); }
    QString Having() const { return Trimmed("HavingEdit"); }
    QString OrderBy() const { return Trimmed("SortEdit"); }
    QString SQLUnion() const { return Trimmed("UnionEdit"); }
    QString Delimiter() const { return Trimmed("DelimiterEdit"); }
    bool Distinct() const { return IsChecked("DistinctBtn"); }
    bool SelectAll() const { return IsChecked("SelectAllBtn"); }

private:
    QString Trimmed(const char* edit) const;
    QString StatementText(bool lineBreaks) const;
    void BuildClause(const char* edit, TextId caption);
    void OnDelimiterChanged();
    void OnTestBtn();

    tsSQLQuery& query_;
};

/// Shows a statement.
class tsShowSQLDlg : public DialogWindow {
public:
    tsShowSQLDlg(QWidget* owner, const QString& statement);
};

} // namespace tessaly
