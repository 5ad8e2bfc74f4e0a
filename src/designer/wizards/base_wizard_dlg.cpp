/*
 * Runs a report wizard as a row of pages behind a tab bar, with Back and Next leading through the
 * same checks as the tabs. The section being designed is held in oDefinedSection, apart from the
 * report, from the choice of a data source until the wizard is finished. Run then hands it over to
 * the report, lets ProduceReport fill it and presents the result in the window. A cancelled wizard
 * adds no section to the report.
 */
#include "designer/wizards/base_wizard_dlg.h"

#include "designer/reportwindow/report_window.h"
#include "designer/wizards/fields_dlg.h"
#include "designer/wizards/page_stack.h"
#include "designer/wizards/style_dlg.h"
#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/language.h"
#include "engine/support/texts/common.h"
#include "engine/support/texts/wizards.h"
#include "ui/controls/tab_control.h"
#include "ui/forms/form_registry.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

using namespace forms;

// The pages' controls join the tab order at its end, and so come between the tab bar and the buttons.
constexpr Control controls[] = {
    {"TheGroupBox1", GroupBox, {4, 12, 347, 183}},
    {"Pages", Custom<PageStack>, {6, 19, 343, 174}},
    {"CancelBtn", Button, {162, 199, 53, 14}, Text::Cancel},
    {"BackBtn", Button, {241, 199, 53, 14}, Text::WizardBack},
    {"NextBtn", Button, {298, 199, 53, 14}, Text::WizardNext, Default},
    {"TabBar", Custom<tsTabControl>, {4, 2, 347, 15}, Overlay},
};

// An index into aPages, counted from 0. It depends on the constructor adding the title page first
// and the data page second.
constexpr int dataSourcePage = 1;

} // namespace

constexpr FormTable tsStdWizardDialog{
    "tsStdWizardDialog", {355, 217}, Text::StandardWizardCaption, controls, "Report Wizards"};

tsBaseWizardDlg::tsBaseWizardDlg(ReportWindow& window, TextId caption)
    : DialogWindow(tsStdWizardDialog, &window),
      window_(window),
      oSFTitleFormDlg(this, window.Report()),
      oSFDataSourceFormDlg(this,
                           {.CreateDefinedSection = [this]() -> tsSection& { return CreateDefinedSection(); },
                            .DataSourceChanged = [this] { RefillPages(); }}),
      oSFFilterFormDlg(this)
{
    setWindowTitle(tsLangString(caption));
    AddPage(Text::WizardTitleTab, oSFTitleFormDlg);
    AddPage(Text::WizardDataTab, oSFDataSourceFormDlg);

    Get<tsTabControl>("TabBar").PageChange = [this](int page) { PageChange(page); };
    WhenClicked("BackBtn", [this] { PageChange(nCurrentPage - 1); });
    WhenClicked("NextBtn", [this] { OnNextBtn(); });
}

tsBaseWizardDlg::~tsBaseWizardDlg() = default;

bool tsBaseWizardDlg::Run()
{
    window_.lAllowUndo = false;
    SetCurrentPage(0);
    if (!Show())
        return false;
    // The order is fixed: the section must belong to the report before it is filled, and it is
    // shown and validated only when complete.
    tsSection& section = HandOverSection();
    ProduceReport(section);
    PresentReport(section);
    return true;
}

void tsBaseWizardDlg::AddPage(TextId caption, DialogWindow& page)
{
    // Tab bar, page stack and aPages grow together, so that one index means the same page in all
    // three.
    Get<tsTabControl>("TabBar").AddPage(tsLangString(caption));
    Get<PageStack>("Pages").Add(page);
    aPages.push_back(&page);
}

void tsBaseWizardDlg::AddFilterPage()
{
    AddPage(Text::WizardFilterTab, oSFFilterFormDlg);
}

tsSection& tsBaseWizardDlg::CreateDefinedSection()
{
    // Choosing a source again replaces the section made before, so a reference from an earlier
    // call must not be kept.
    oDefinedSection = NewSection();
    oDefinedSection->CalcBandPosition();
    return *oDefinedSection;
}

void tsBaseWizardDlg::RefillPages()
{
    // Relies on CreateDefinedSection having run, as the pointer is not checked. The filter page
    // and the wizard's own pages both offer fields of the section and have to follow a new source.
    oSFFilterFormDlg.SetAvailableFields(*oDefinedSection);
    DataSourceChanged(*oDefinedSection);
}

bool tsBaseWizardDlg::HasTable() const
{
    // Tested from the outside in, so it can be asked before a section or its source exists.
    return oDefinedSection && oDefinedSection->DataSource() && oDefinedSection->DataSource()->oPrimary;
}

// Leaving a page in either direction requires valid filter expressions, but only going forward
// asks MayGoOn. A refusal sets the tab bar back to the page still shown. Pages behind the data
// page need a table: without one, a click on tab 3 from page 0 leads to page 1.
void tsBaseWizardDlg::PageChange(int page)
{
    if (!PreChange() || (page > nCurrentPage && !MayGoOn(false)))
        Get<tsTabControl>("TabBar").RestorePage(nCurrentPage);
    else
        SetCurrentPage(page > dataSourcePage && !HasTable() ? dataSourcePage : page);
}

bool tsBaseWizardDlg::PreChange()
{
    return oSFFilterFormDlg.CheckExpressions();
}

void tsBaseWizardDlg::SetCurrentPage(int page)
{
    nCurrentPage = page;
    auto& tabs = Get<tsTabControl>("TabBar");
    auto& pages = Get<PageStack>("Pages");
    // Needed because Back, Next and GoToPage also arrive here, without a click on a tab.
    tabs.RestorePage(page);
    pages.setCurrentIndex(page);
    // Whoever walks along the tabs with the arrow keys stays there.
    if (!tabs.hasFocus())
        pages.FocusFirstControl();

    SetTextValue("NextBtn", OnLastPage() ? Text::WizardFinish : Text::WizardNext);
    // Next stays enabled on the earlier pages, where its checks run on the click; as Finish it
    // waits for CanFinish.
    Enable("NextBtn", !OnLastPage() || CanFinish());
    Enable("BackBtn", page > 0);
}

bool tsBaseWizardDlg::OnLastPage() const
{
    // The signed size avoids comparing the int index with an unsigned number.
    return nCurrentPage == std::ssize(aPages) - 1;
}

void tsBaseWizardDlg::OnNextBtn()
{
    // PageChange does its own checks. On the last page there is no page to change to, so they are
    // made below, with true telling MayGoOn that the wizard is finishing.
    if (!OnLastPage())
        PageChange(nCurrentPage + 1);
    else if (PreChange() && MayGoOn(true))
        EndDialog(Accepted);
}

void tsBaseWizardDlg::GoToPage(const DialogWindow& page)
{
    // Jumps without the checks of PageChange; a page that was never added is ignored.
    if (const auto found = std::ranges::find(aPages, &page); found != aPages.end())
        SetCurrentPage(static_cast<int>(found - aPages.begin()));
}

tsSection& tsBaseWizardDlg::HandOverSection()
{
    ReportDocument& report = window_.Report();
    oDefinedSection->PrepareData(true);
    report.lConnected = true;
    // From here on the report owns the section and oDefinedSection is empty, so all later steps
    // use the returned reference.
    tsSection& section = report.AppendSection(std::move(oDefinedSection));

    tsDataSource& source = *section.DataSource();
    source.cFilterExp = oSFFilterFormDlg.BuildExpression();
    // The filter is in the language of expressions, which no server speaks.
    if (!source.cFilterExp.isEmpty() && dynamic_cast<tsSQLQuery*>(source.oPrimary.get()))
        source.lOptimizeFilter = false;
    return section;
}

void tsBaseWizardDlg::PresentReport(tsSection& section)
{
    ReportDocument& report = window_.Report();
    report.SetSectionNo(section.SectionNo());
    window_.SelectTool(WorkTool::Pointer);
    window_.ShowAll();
    report.ValidateExpressions();
    // Whether the table can do the sorting depends on the filter, which has only now been compiled.
    section.DataSource()->OptimizeSort();
    report.lIsValid = true;

    // Undo is allowed again only once the report is complete, and just before the change is
    // announced.
    window_.lAllowUndo = true;
    report.SetRptUpdated(true);
}

void RegisterWizards()
{
    // The pages are forms of their own, so their tables are registered along with that of the
    // frame.
    RegisterForms({&tsStdWizardDialog, &tsRWTitleDialog, &tsRWDataSourceDialog, &tsRWFieldsDialog,
                   &tsRWFilterDialog, &tsRWStyleDialog});
}

} // namespace tessaly
