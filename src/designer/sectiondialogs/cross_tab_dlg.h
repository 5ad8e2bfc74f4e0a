#pragma once

#include "engine/model/crosstab/cross_tab_section.h"
#include "platform/os/guarded.h"
#include "ui/forms/dialog_window.h"

namespace tessaly {

extern const FormTable tsCrossTabDialog;

/// Edits the definition of a cross-tab: the expressions and pictures of its rows, columns and summary, and
/// the summary function. It changes nothing itself; the caller hands `Values` to the section's `_SetValues`.
class tsCrossTabDlg : public DialogWindow {
public:
    /// A wizard gives no section, embeds the dialog, and sets the section before the page can be reached.
    explicit tsCrossTabDlg(QWidget* owner, tsCrossTabSection* section = nullptr);

    /// Shows the section's definition, and forgets all that was entered before.
    void SetSection(tsCrossTabSection& section);

    /// What has been changed. An expression that does not compile comes without a block.
    const CrossTabValues& Values() const { return values_; }

    /// False after telling the user of the first changed expression that does not compile.
    bool ValidateCrossTab();
    /// The same without a word to the user.
    bool IsValid() const;

protected:
    void OnOkBtn() override;

private:
    struct Part;
    static const Part parts[];

    void ExpressionChanged(const Part& part);
    void BuildExpression(const Part& part);
    bool Validate(const Part& part);
    void ControlValid();

    GuardedPtr<tsCrossTabSection> section_;
    CrossTabValues values_;
    bool summaryIsNumber_ = false;
};

} // namespace tessaly
