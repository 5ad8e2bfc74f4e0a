/*
 * Holds the pages and steps that wizards for listings share: fields, sort order, groups and
 * filter. A change of data source is passed to the first three pages. ProduceReport copies sorting
 * and grouping into the section before LayOut, which the subclass supplies, places the fields.
 */
#include "designer/wizards/listing_wizard_dlg.h"

#include "designer/reportwindow/report_window.h"
#include "designer/structure/section_setup.h"
#include "engine/datasources/data_source.h"
#include "engine/model/section.h"
#include "engine/support/texts/wizards.h"

namespace tessaly {

ListingWizardDlg::ListingWizardDlg(ReportWindow& window, TextId caption, bool headings)
    : tsBaseWizardDlg(window, caption),
      oSFFieldsFormDlg(this, headings),
      oSFSortFormDlg(this),
      oSFGroupFormDlg(this)
{
}

// Called by the subclass rather than by the constructor, so that pages of its own can come first,
// as the label wizard's does.
void ListingWizardDlg::AddListingPages()
{
    AddPage(Text::WizardFieldsTab, oSFFieldsFormDlg);
    AddPage(Text::WizardSortTab, oSFSortFormDlg);
    AddPage(Text::WizardGroupsTab, oSFGroupFormDlg);
    AddFilterPage();
}

std::unique_ptr<tsSection> ListingWizardDlg::NewSection() const
{
    return std::make_unique<tsSection>(Window().Report(), SectionBandFlags::All);
}

void ListingWizardDlg::DataSourceChanged(tsSection& section)
{
    oSFFieldsFormDlg.SetAvailableFields(section);
    oSFSortFormDlg.SetDataSource(*section.DataSource());
    oSFGroupFormDlg.SetSection(section);
}

void ListingWizardDlg::ProduceReport(tsSection& section)
{
    Window().SetCaption({});
    tsDataSource& source = *section.DataSource();
    source.aSortOrder = oSFSortFormDlg.Order();
    source.lUniqueSort = oSFSortFormDlg.Unique();
    ConfigureGrouping(section, oSFGroupFormDlg.Group());
    LayOut(section, oSFFieldsFormDlg);
}

} // namespace tessaly
