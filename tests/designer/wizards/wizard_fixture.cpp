/*
 * Plays the user of a wizard dialog with clicks and typed text, and prints the report that comes
 * of it to a PDF. Run hands the open dialog to a script as a WizardUser, whose methods find their
 * page by a control on it, so scripts need no page numbers. Printed works on the report that Run
 * left, so Run comes first.
 */
#include "designer/wizards/wizard_fixture.h"

#include "designer/datasourcedesign/data_source_tree.h"
#include "engine/printing/ptr_device.h"
#include "harness/controls.h"
#include "harness/host.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "platform/runtime/error.h"
#include "ui/controls/tab_control.h"

#include <QTest>

#include <algorithm>

namespace tessaly::test {
namespace {

QString TestName()
{
    // GoogleTest has a current test only while one is running, so this must not be called outside
    // a test.
    return testing::UnitTest::GetInstance()->current_test_info()->name();
}

} // namespace

void WizardUser::ClickTab(int page)
{
    // Taken before the click, so the image shows the page being left, with what was entered on it.
    SaveImage(frame, TestName() + u'-' + Page().objectName());
    auto& tabs = frame.Get<tsTabControl>("TabBar");
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(page).center());
}

DialogWindow& WizardUser::GoToPageWith(const char* control)
{
    int page = 0;
    // The first page with the control wins, so callers name one that tells pages apart: SortBy and
    // GroupBy both use a FieldListBox, but go by OrderListBox and GroupListBox.
    while (!frame.Page(page).HasControl(control))
        ++page;
    ClickTab(page);
    // A failure here does not stop the script; the caller then gets the page that stayed in view.
    EXPECT_EQ(frame.CurrentPage(), page) << control;
    return Page();
}

void WizardUser::SelectTable(const QString& caption)
{
    // Named so that it lives until the function ends, and is still there during the click.
    const auto user = Picks(caption);
    Click(GoToPageWith("Databases"), "SelectBtn");
}

void WizardUser::ChooseInTree(int row, const QString& command)
{
    auto& tree = GoToPageWith("Databases").Get<DataSourceTree>("Databases");
    const MenuDriver user([&](QMenu& menu) { ChooseItem(menu, command); });
    RightClickRow(tree, row);
}

void WizardUser::ChooseFields(const QStringList& fields)
{
    DialogWindow& page = GoToPageWith("SelectedBox");
    for (const QString& field : fields) {
        Choose(page, "AvailableBox", field);
        Click(page, "SelectBtn");
    }
}

void WizardUser::SortBy(const QString& field)
{
    Choose(GoToPageWith("OrderListBox"), "FieldListBox", field);
    Click(Page(), "AddBtn");
}

void WizardUser::GroupBy(const QString& field)
{
    Choose(GoToPageWith("GroupListBox"), "FieldListBox", field);
    Click(Page(), "AddBtn");
}

void WizardUser::Filter(const QString& field, const QString& value, const QString& comparison)
{
    Choose(GoToPageWith("TypeBox"), "AvailableBox", field);
    if (!comparison.isEmpty())
        Choose(Page(), "TypeBox", comparison);
    Type(Page(), "Expression", value);
}

DialogWindow& WizardUser::CrossTab(const QString& rows, const QString& columns, const QString& cells,
                                   const QString& function)
{
    DialogWindow& page = GoToPageWith("RowExp");
    Type(page, "RowExp", rows);
    Type(page, "ColumnExp", columns);
    Type(page, "SummaryExp", cells);
    if (!function.isEmpty())
        Choose(page, "SummaryFunction", function);
    return page;
}

void WizardUser::Finish()
{
    // Stops when the dialog closes or a click leaves the page unchanged. From page 0 of three, the
    // clicks lead to 1 and 2; if the next one is refused, before and the current page are both 2.
    // The -1 matches no page, so a visible dialog gets at least one click.
    for (int before = -1; before != frame.CurrentPage() && frame.isVisible();) {
        before = frame.CurrentPage();
        SaveImage(frame, TestName() + u'-' + Page().objectName());
        Click(frame, "NextBtn");
    }
}

void WizardTest::Run(Wizard wizard, const std::function<void(WizardUser&)>& script)
{
    report.reset();
    // Must exist before the wizard is called, as the script runs during that call, while report is
    // still null.
    const auto driver = Drive<tsBaseWizardDlg>([&](tsBaseWizardDlg& dialog) {
        WizardUser user(dialog);
        script(user);
    });
    report = wizard(frame, sources, {.dataPath = SampleData()});
}

Pdf WizardTest::Printed()
{
    if (!report)
        throw Error("The wizard made no report. " + Prompted().Shown().join('\n'));
    ReportDocument copy;
    copy.cDefaultDataPath = SampleData();
    // Printing the reloaded copy, not the report itself, makes anything lost in saving show up in
    // the PDF.
    Load(copy, Saved(*report));
    copy.oPrinter->SetPrint2File(true);
    copy.oPrinter->PromptForFile = false;
    copy.Print({.printFile = frame.files.Path("out.pdf")});
    EXPECT_EQ(Prompted().Shown().join('\n'), "");

    const Pdf pdf(frame.files.Path("out.pdf"));
    // Being set is enough, even to an empty value. Pages count from 1, and a report of five gives
    // images of 1 and 2 only.
    if (qEnvironmentVariableIsSet("TESSALY_IMAGES")) {
        SaveImage(frame, TestName() + "-designer");
        for (int page = 1; page <= std::min(pdf.PageCount(), 2); ++page)
            SaveImage(pdf.Render(page), TestName() + "-printed-" + QString::number(page));
    }
    return pdf;
}

} // namespace tessaly::test
