#pragma once

#include "engine/model/group.h"
#include "ui/forms/dialog_window.h"

#include <span>

namespace tessaly {

class ExpressionScope;

extern const FormTable tsDefineGroupDialog;

/// The trimmed name or, when a group has that in any case, the name with the lowest number that is free.
QString CreateUniqueGroupName(const QString& name, std::span<const tsGroup> groups);

/// Asks for the name and the expression of a group. OK is accepted only when both are valid.
class tsDefineGroupDlg : public DialogWindow {
public:
    /// The name must differ from those of `groups`. `edited` is one of them, or null for a new group.
    tsDefineGroupDlg(QWidget* owner, ExpressionScope& section, std::span<const tsGroup> groups,
                     const tsGroup* edited = nullptr);

    QString Name() const;
    QString Expression() const;
    /// The expression as it was compiled for OK.
    const Block& ExpBlock() const { return block_; }

protected:
    void OnOkBtn() override;

private:
    void OnExpBtn();
    bool ValidateName();
    bool ValidateExp();

    ExpressionScope& section_;
    std::span<const tsGroup> groups_;
    const tsGroup* edited_;
    Block block_;
};

} // namespace tessaly
