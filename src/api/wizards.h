#pragma once

// The report wizards. Each runs modally and answers the new report, whose window is on view by then. The
// answer is null after a cancel, and also when `sources` is empty, for which no wizard opens.

#include "api/report.h"

#include <QString>

#include <memory>
#include <optional>

namespace tessaly {

/// What a report is told about its data, as in the constructors of `TsReport`.
struct WizardDataAccess {
    QString dataPath = {};
    std::optional<QString> userId = {};
    std::optional<QString> password = {};
};

/// A table or forms of chosen fields, sorted, grouped and filtered.
std::unique_ptr<TsReport> StandardReportWizard(HostShellWindow& frame, DesignerSourceSet sources,
                                               const WizardDataAccess& access = {});

std::unique_ptr<TsReport> LabelReportWizard(HostShellWindow& frame, DesignerSourceSet sources,
                                            const WizardDataAccess& access = {});

std::unique_ptr<TsReport> CrossTabReportWizard(HostShellWindow& frame, DesignerSourceSet sources,
                                               const WizardDataAccess& access = {});

} // namespace tessaly
