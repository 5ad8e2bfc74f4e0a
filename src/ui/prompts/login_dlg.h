#pragma once

#include "ui/forms/dialog_window.h"

#include <QByteArray>

namespace tessaly {

class tsSQLQuery;

extern const FormTable tsLoginDialog;

/// Asks for the user id and password of a query's data source, starting from the stored ones.
class tsLoginDlg : public DialogWindow {
public:
    enum class Purpose {
        Connect, ///< OK connects the query and stores the login; the dialog stays open while that fails
        Edit,    ///< OK only ends the dialog
    };

    tsLoginDlg(QWidget* owner, tsSQLQuery& query, Purpose purpose);

    /// What was typed, scrambled as a query stores it.
    QByteArray UserID() const;
    QByteArray Password() const;

private:
    void OnOkBtn() override;

    tsSQLQuery& oQuery;
    Purpose purpose_;
};

} // namespace tessaly
