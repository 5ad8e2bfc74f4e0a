#pragma once

#include "designer/wizards/listing_wizard_dlg.h"
#include "designer/wizards/style_dlg.h"

namespace tessaly {

/// The wizard for a report that prints its rows as a table or as forms.
class tsStdWizardDlg final : public ListingWizardDlg {
public:
    explicit tsStdWizardDlg(ReportWindow& window);

private:
    void DataSourceChanged(tsSection& section) override;
    void LayOut(tsSection& section, const tsRWFieldsDlg& fields) override;

    tsRWStyleDlg oSFStyleFormDlg;
};

} // namespace tessaly
