#pragma once

#include "api/wizards.h"
#include "designer/wizards/base_wizard_dlg.h"
#include "harness/designer.h"
#include "harness/dialogs.h"
#include "harness/pdf.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tessaly::test {

/// The user of an open wizard.
class WizardUser {
public:
    explicit WizardUser(tsBaseWizardDlg& wizard) : frame(wizard) {}

    /// The page on view.
    DialogWindow& Page() const { return frame.Page(frame.CurrentPage()); }
    void ClickTab(int page);
    /// Clicks the tab of the page that has this control, and answers that page.
    DialogWindow& GoToPageWith(const char* control);

    // Each of these goes to its page first.

    void SelectTable(const QString& caption);
    /// Runs a command of the popup of a row in the tree of tables.
    void ChooseInTree(int row, const QString& command);
    void ChooseFields(const QStringList& fields);
    void SortBy(const QString& field);
    void GroupBy(const QString& field);
    /// Without an operator, the one that typing brings about stays.
    void Filter(const QString& field, const QString& value, const QString& comparison = {});
    /// What makes the rows, the columns and the cells of a cross-tab, and how cells are summed; answers its
    /// page.
    DialogWindow& CrossTab(const QString& rows, const QString& columns, const QString& cells,
                           const QString& function = {});
    void Finish();

    tsBaseWizardDlg& frame;
};

using Wizard = decltype(&StandardReportWizard);

class WizardTest : public testing::Test {
protected:
    /// Runs the wizard over `sources`, and keeps its answer in `report`.
    void Run(Wizard wizard, const std::function<void(WizardUser&)>& script);

    /// What the report prints once it has been saved and read again, which must happen without a message.
    Pdf Printed();

    tsSection& Section() const { return *report->Section(); }

    DesignerSourceSet sources = SampleSources();
    DesignerFrame frame;
    std::unique_ptr<TsReport> report;
};

} // namespace tessaly::test
