#pragma once

#include "ui/forms/dialog_window.h"

#include <QString>

#include <vector>

namespace tessaly {

extern const FormTable tsRDDDialog;

/// A kind of table that a data source can hold.
struct DataSourceKind {
    QString description; ///< a tab in it sets off the rest
    QString driver;      ///< empty for SQL
    QString className;   ///< of the table node

    bool operator==(const DataSourceKind&) const = default;
};

using DataSourceKindList = std::vector<DataSourceKind>;

/// The kinds of the three DBF drivers.
DataSourceKindList StandardDriverKinds();

/// The driver chooser.
class tsRDDDlg : public DialogWindow {
public:
    /// The kind of `driver` is selected, or the first one when that is empty.
    tsRDDDlg(QWidget* owner, const QString& driver, DataSourceKindList kinds);

    /// Of the selected kind, or else of the first standard one.
    QString Driver() const { return Chosen().driver; }
    QString ClassName() const { return Chosen().className; }

private:
    DataSourceKind Chosen() const;

    DataSourceKindList kinds_;
};

} // namespace tessaly
