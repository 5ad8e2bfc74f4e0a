#pragma once

#include "designer/context/source_set.h"
#include "ui/forms/dialog_window.h"

#include <QString>

namespace tessaly {

extern const FormTable tsDatabaseDialog;

/// The table chooser.
class tsDatabaseDlg : public DialogWindow {
public:
    /// With `sqlOnly` it offers just the SQL rows, and of these, when one is named, those of one data source.
    tsDatabaseDlg(QWidget* owner, const DesignerSourceSet& set, bool sqlOnly = false,
                  const QString& sourceName = {});

    /// The chosen row of the set, counted from 1; 0 when there is none.
    int Ele() const;
};

/// Shows the chooser over the set in a slot. `row` is written only when the user confirms.
bool PromptDesignDbfs(QWidget* owner, int slot, int& row, bool sqlOnly = false,
                      const QString& sourceName = {});

} // namespace tessaly
