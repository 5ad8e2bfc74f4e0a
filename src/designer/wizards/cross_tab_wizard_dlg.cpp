/*
 * Adds three pages after those of the base wizard: the cross-tab's definition, the filter and the
 * page setup. DataSourceChanged hands a section to the first and the last of them, and
 * ProduceReport later copies their settings into the section. MayGoOn stands between the two and
 * sends the user back to the page that needs attention.
 */
#include "designer/wizards/cross_tab_wizard_dlg.h"

#include "designer/reportwindow/report_window.h"
#include "designer/structure/section_setup.h"
#include "engine/model/crosstab/cross_tab_section.h"
#include "engine/support/texts/structure.h"
#include "engine/support/texts/wizards.h"

namespace tessaly {

tsCrossTabWizardDlg::tsCrossTabWizardDlg(ReportWindow& window)
    : tsBaseWizardDlg(window, Text::CrossTabWizardCaption), oSFXTabFormDlg(this), oSFPageFormDlg(this)
{
    AddPage(Text::WizardCrossTabTab, oSFXTabFormDlg);
    AddFilterPage();
    AddPage(Text::PageSetup, oSFPageFormDlg);
}

std::unique_ptr<tsSection> tsCrossTabWizardDlg::NewSection() const
{
    return std::make_unique<tsCrossTabSection>(Window().Report(), SectionBandFlags::All);
}

void tsCrossTabWizardDlg::DataSourceChanged(tsSection& section)
{
    oSFXTabFormDlg.SetSection(dynamic_cast<tsCrossTabSection&>(section));
    oSFPageFormDlg.SetSection(section);
}

bool tsCrossTabWizardDlg::MayGoOn(bool finishing)
{
    // Tested before the definition, so the page setup comes into view first if both pages need
    // attention.
    if (finishing && !oSFPageFormDlg.FitsTheReport()) {
        GoToPage(oSFPageFormDlg);
        return false;
    }
    // Until the finish, the definition matters only when the user leaves its own page.
    if (!finishing && &Page(CurrentPage()) != &oSFXTabFormDlg)
        return true;
    if (oSFXTabFormDlg.IsValid())
        return true;
    GoToPage(oSFXTabFormDlg);
    return oSFXTabFormDlg.ValidateCrossTab();
}

void tsCrossTabWizardDlg::ProduceReport(tsSection& section)
{
    auto& crossTab = dynamic_cast<tsCrossTabSection&>(section);
    ExtractPageSettings(crossTab, oSFPageFormDlg);
    crossTab._SetValues(oSFXTabFormDlg.Values());
    crossTab.PrepareData(true);
    crossTab._InitFixedObjects();
}

} // namespace tessaly
