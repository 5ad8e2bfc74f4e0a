#pragma once

#include "engine/model/variable.h"
#include "ui/forms/dialog_window.h"

#include <vector>

namespace tessaly {

class tsSection;

extern const FormTable tsVariablesDialog;

/// Edits the variables of a section, one at a time. It works on the section's own list, where expressions
/// find them, and puts everything back unless it ends with OK. The caller then compiles the report again.
class tsVariablesDlg : public DialogWindow {
public:
    tsVariablesDlg(QWidget* owner, tsSection& section);

protected:
    void OnOkBtn() override;
    void OnCancelBtn() override;

private:
    tsVariable& Current() const;
    QString Typed(const char* edit) const;

    void FillResetLevels();
    void SetVarPosition();
    void MakeCurrent(int row);
    void LoadEdits();
    void AddBlankVar();
    void MoveCurrent(int row);

    void RowChosen();
    void RowDragged(int row);
    void OnDeleteBtn();
    void BuildExpression(const char* edit, TextId caption);

    /// These write the edits into the current variable, or tell the user why not and answer false.
    bool ValidateVar();
    bool ValidateName();
    bool ValidateIniExp();
    bool ValidateAssignExp();
    void AdjVariablePosition();

    tsSection& section_;
    const std::vector<tsVariable> copies_;
    int current_ = 0;
};

} // namespace tessaly
