#pragma once

#include "designer/datasourcedesign/index_probe.h"
#include "ui/forms/dialog_window.h"

#include <QString>

namespace tessaly {

extern const FormTable tsRDDRelationshipDialog;

/// Edits how a table or query follows its parent. It changes neither.
class tsRDDRelationshipDlg : public DialogWindow {
public:
    tsRDDRelationshipDlg(QWidget* owner, ExpressionScope& section, const tsRDDTable& parent,
                         tsRDDTable& child, bool indexAllowed);

    const QString& ParentRelationExpression() const { return parentExpression_; }
    const QString& ChildRelationExpression() const { return childExpression_; }
    const QString& IndexName() const { return index_; }
    const QString& TagName() const { return tag_; }
    /// `joinAllRows` or `joinFirstRow`.
    QString RelationType() const;

private:
    void UpdateControls();
    void ShowValue(const char* label, const QString& value);
    void EditExpression(QString& expression, TextId caption, ExpressionTable* onlyTable);
    void OnChangeIndexBtn();
    void OnChangeTagBtn();
    void OnClearBtn();
    void UseOrder(const OrderInfo& order);

    ExpressionScope& section_;
    tsRDDTable& child_;
    bool indexAllowed_;
    IndexProbe probe_;

    QString parentExpression_;
    QString childExpression_;
    QString index_;
    QString tag_;
    bool indexHasTags_; ///< going by the driver, until the user chooses a file
};

} // namespace tessaly
