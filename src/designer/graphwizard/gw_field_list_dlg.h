#pragma once

#include "ui/forms/dialog_window.h"

#include <QString>

#include <functional>

namespace tessaly {

class EditedGraph;

extern const FormTable tsGWFieldListDialog;

/// A tool window from which a field of the active section becomes a column. The wizard owns it, so it can be
/// used while that is modal.
class tsGWFieldListDlg : public DialogWindow {
public:
    tsGWFieldListDlg(QWidget& wizard, const EditedGraph& edited);

    void InitFieldList();
    /// The first time it opens beside the wizard, and later wherever the user has left it.
    void SetShown(bool shown);

    /// The expression gives a number or a date: a text or a logical has been converted.
    std::function<void(const QString& expression, const QString& title)> AddColumn;
    /// Escape or the close box.
    std::function<void()> HideFieldList;

private:
    void OnAddBtn();
    void OnEscape() override;
    void PlaceBesideWizard();

    const EditedGraph& edited_;
};

} // namespace tessaly
