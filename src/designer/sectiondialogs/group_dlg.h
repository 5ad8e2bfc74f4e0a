#pragma once

#include "engine/model/group.h"
#include "platform/os/guarded.h"
#include "ui/forms/dialog_window.h"

#include <vector>

namespace tessaly {

class tsSection;

extern const FormTable tsGroupDialog;

/// Edits copies of a section's groups: which there are, their order, their names and their expressions. The
/// caller hands `Group` to `ConfigureGrouping`.
class tsGroupDlg : public DialogWindow {
public:
    /// A wizard gives no section, embeds the dialog, and sets the section before the page can be reached.
    explicit tsGroupDlg(QWidget* owner, tsSection* section = nullptr);

    /// Shows the section's fields and groups, and forgets all that was entered before.
    void SetSection(tsSection& section);

    /// The outermost first. Those that the section had carry their former name in `cOldName`.
    const std::vector<tsGroup>& Group() const { return groups_; }

private:
    void TableChosen();
    void FieldChosen();
    void GroupChosen();
    void EnableButtons();

    void OnAddBtn();
    void AddSelectedField();
    void OnDefineBtn();
    void OnEditBtn();
    void OnRemoveBtn();
    void Append(tsGroup group);

    GuardedPtr<tsSection> section_;
    std::vector<tsGroup> groups_; ///< One for each row of the list.
};

} // namespace tessaly
