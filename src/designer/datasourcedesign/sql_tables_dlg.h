#pragma once

#include "ui/forms/dialog_window.h"

#include <QString>

#include <memory>

namespace tessaly {

class SQLConnection;

extern const FormTable tsSQLTablesDialog;

/// Lists the tables of an open connection. It is there for hosts: the designer offers only its source set.
class tsSQLTablesDlg : public DialogWindow {
public:
    tsSQLTablesDlg(QWidget* owner, const std::shared_ptr<SQLConnection>& connection);

    /// With its owner and a point before it, if it has one.
    QString TableName() const { return TextValue("TablesListBox"); }

private:
    void GetTables(const std::shared_ptr<SQLConnection>& connection);
    void ControlValid();
};

} // namespace tessaly
