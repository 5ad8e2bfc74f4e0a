#pragma once

#include "designer/datasourcedesign/sort_order_dlg.h"
#include "designer/sectiondialogs/group_dlg.h"
#include "designer/wizards/base_wizard_dlg.h"
#include "designer/wizards/fields_dlg.h"

#include <memory>

namespace tessaly {

/// What the standard and the label wizard share: both print chosen fields of sorted and grouped rows.
class ListingWizardDlg : public tsBaseWizardDlg {
protected:
    ListingWizardDlg(ReportWindow& window, TextId caption, bool headings);

    /// Fields, sort order, groups and filter.
    void AddListingPages();

    std::unique_ptr<tsSection> NewSection() const override;
    void DataSourceChanged(tsSection& section) override;
    bool CanFinish() const override { return !oSFFieldsFormDlg.Output().empty(); }
    /// Sorts and groups the section, and then has it laid out.
    void ProduceReport(tsSection& section) final;
    virtual void LayOut(tsSection& section, const tsRWFieldsDlg& fields) = 0;

private:
    tsRWFieldsDlg oSFFieldsFormDlg;
    tsSortOrderDlg oSFSortFormDlg;
    tsGroupDlg oSFGroupFormDlg;
};

} // namespace tessaly
