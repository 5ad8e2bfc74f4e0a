#pragma once

#include "designer/sectiondialogs/col_setup_dlg.h"
#include "designer/wizards/listing_wizard_dlg.h"

namespace tessaly {

/// The wizard for a report that prints a label for each row, with the fields one below the other.
class tsLabelWizardDlg final : public ListingWizardDlg {
public:
    explicit tsLabelWizardDlg(ReportWindow& window);

private:
    void DataSourceChanged(tsSection& section) override;
    void LayOut(tsSection& section, const tsRWFieldsDlg& fields) override;

    tsColSetupDlg oSFColSetupDlg;
};

} // namespace tessaly
