/*
 * Builds a new report, runs a modal wizard on its window and passes the report to the caller only
 * if the wizard completes. The public functions differ only in the dialog class that they give to
 * RunWizard.
 */
#include "api/wizards.h"

#include "designer/wizards/cross_tab_wizard_dlg.h"
#include "designer/wizards/label_wizard_dlg.h"
#include "designer/wizards/std_wizard_dlg.h"
#include "engine/support/errors.h"

#include <utility>

namespace tessaly {
namespace {

// Wizard must be constructible from a ReportWindow& and have a Run() whose result tells whether it
// was completed.
template <class Wizard>
std::unique_ptr<TsReport> RunWizard(HostShellWindow& frame, DesignerSourceSet sources,
                                    const WizardDataAccess& access)
{
    // Tested before the report is made, since the next statement moves the set away.
    if (sources.empty())
        return nullptr;
    auto report = std::make_unique<TsReport>(frame, std::move(sources), access.dataPath, TableSwapList(),
                                             access.userId, access.password);
    ReportWindow* window = report->Window();
    // An empty answer from Contained counts as false, so a wizard that failed is treated like one
    // that was cancelled.
    if (window && Contained([window] { return Wizard(*window).Run(); }).value_or(false))
        return report;
    report->Close();
    return nullptr;
}

} // namespace

std::unique_ptr<TsReport> StandardReportWizard(HostShellWindow& frame, DesignerSourceSet sources,
                                               const WizardDataAccess& access)
{
    return RunWizard<tsStdWizardDlg>(frame, std::move(sources), access);
}

std::unique_ptr<TsReport> LabelReportWizard(HostShellWindow& frame, DesignerSourceSet sources,
                                            const WizardDataAccess& access)
{
    return RunWizard<tsLabelWizardDlg>(frame, std::move(sources), access);
}

std::unique_ptr<TsReport> CrossTabReportWizard(HostShellWindow& frame, DesignerSourceSet sources,
                                               const WizardDataAccess& access)
{
    return RunWizard<tsCrossTabWizardDlg>(frame, std::move(sources), access);
}

} // namespace tessaly
