/*
 * Adds a style page to the listing wizard and turns its choices into a layout. A change of data
 * source is passed on to that page, so its setup buttons act on the current section.
 */
#include "designer/wizards/std_wizard_dlg.h"

#include "designer/wizards/standard_layouts.h"
#include "engine/model/section.h"
#include "engine/support/texts/wizards.h"

namespace tessaly {

tsStdWizardDlg::tsStdWizardDlg(ReportWindow& window)
    : ListingWizardDlg(window, Text::StandardWizardCaption, true), oSFStyleFormDlg(this)
{
    AddListingPages();
    AddPage(Text::WizardStyleTab, oSFStyleFormDlg);
}

void tsStdWizardDlg::DataSourceChanged(tsSection& section)
{
    ListingWizardDlg::DataSourceChanged(section);
    oSFStyleFormDlg.SetSection(section);
}

void tsStdWizardDlg::LayOut(tsSection& section, const tsRWFieldsDlg& fields)
{
    const tsRWStyleDlg& style = oSFStyleFormDlg;
    if (style.TableView())
        AddFieldsToReportTable(section, fields.Output(), fields.ChosenFont());
    else
        AddFieldsToReportForm(section, fields.Output(), fields.ChosenFont());
    // Shading comes after the fields because it measures them, and the table view is asked for
    // again since the box may still be checked for a form.
    if (style.TableView() && style.GreenBar())
        AddGreenBar(section);
    if (style.IncludeTitlePage())
        AddTitlePageToReport(section.oTsReport);
}

} // namespace tessaly
