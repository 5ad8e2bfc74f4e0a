#pragma once

#include "designer/sectiondialogs/cross_tab_dlg.h"
#include "designer/sectiondialogs/page_setup_dlg.h"
#include "designer/wizards/base_wizard_dlg.h"

#include <memory>

namespace tessaly {

/// The wizard for a report with one cross-tab. An incomplete definition is accepted, to be completed in the
/// designer.
class tsCrossTabWizardDlg final : public tsBaseWizardDlg {
public:
    explicit tsCrossTabWizardDlg(ReportWindow& window);

private:
    std::unique_ptr<tsSection> NewSection() const override;
    void DataSourceChanged(tsSection& section) override;
    void ProduceReport(tsSection& section) override;
    bool MayGoOn(bool finishing) override;

    tsCrossTabDlg oSFXTabFormDlg;
    tsPageSetupDlg oSFPageFormDlg;
};

} // namespace tessaly
