#pragma once

#include "ui/forms/dialog_window.h"

#include <functional>

namespace tessaly {

class tsDataSource;
class tsSection;

extern const FormTable tsRWDataSourceDialog;

/// The wizards' second page: it chooses the tables of the section that is being defined, and shows them.
class tsRWDataSourceDlg : public DialogWindow {
public:
    /// What the page asks of its wizard.
    struct Owner {
        /// Destroys the section that has been defined so far, and answers a new one.
        std::function<tsSection&()> CreateDefinedSection;
        /// The section or its tables are others now. It has a data source, but perhaps no table.
        std::function<void()> DataSourceChanged;
    };

    tsRWDataSourceDlg(QWidget* wizard, Owner owner);

private:
    void OnSelectBtn();
    void ShowSource(tsDataSource* source);

    Owner owner_;
    tsDataSource* shown_ = nullptr;
};

} // namespace tessaly
