#pragma once

#include "engine/expressions/expression_request.h"
#include "ui/forms/dialog_window.h"

namespace tessaly {

extern const FormTable tsExpBuilderDialog;

/// Edits one expression, with lists of what it may name. Most callers ask `Prompts::BuildExpression` for it.
class tsExpBuilderDlg : public DialogWindow {
public:
    tsExpBuilderDlg(QWidget* owner, const ExpressionRequest& request);

    /// Without leading and trailing blanks; its lines end in CR LF.
    QString Expression() const;

private:
    enum class Verdict { Valid, DoesNotCompile, WrongType };

    void IniDataSetListBox();
    void IniFldListBox(const QString& tableName);
    void IniFuncListBox();
    void IniVarListBox();
    void ConnectHandlers();

    void Insert(const QString& text);
    void OnBrowseBtn();
    void OnTestButton();
    void OnOkBtn() override;
    bool MayClose();
    Verdict Check() const;
    QString Wording(Verdict verdict) const;

    ExpressionRequest request_;
};

/// Registers this folder's forms.
void RegisterExpressionBuilder();

} // namespace tessaly
