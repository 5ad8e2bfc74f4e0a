/*
 * Lets the graph read from the current section or from a data source of its own. The choice itself
 * lives in EditedGraph: OnChoice changes it there, and ShowChoice reads it back to set the buttons
 * and the tree. lChanged gathers the changes of one visit, and TabExiting resamples once for all
 * of them.
 */
#include "designer/graphwizard/gw_datasource_dlg.h"

#include "designer/datasourcedesign/data_source_tree.h"
#include "engine/model/base_section.h"
#include "engine/support/errors.h"
#include "engine/support/texts/graph_wizard.h"
#include "engine/support/texts/model.h"

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"Illustration", Picture, {7, 7, 77, 157}, Image("graph/data_source_page")},
    {"SectionDSBtn", RadioButton, {92, 7, 200, 11}, Text::GraphUsesSection},
    {"DefineDSBtn", RadioButton, {92, 20, 200, 11}, Text::GraphUsesOwnSource},
    {"DataSourceText", Label, {92, 38, 200, 10}, Text::GraphOwnSourceTree},
    {"DSListBox", Custom<DataSourceTree>, {92, 49, 200, 115}, Disabled},
};

} // namespace

constexpr FormTable tsGWDatasourceDialog{"tsGWDatasourceDlg", GraphPage::extent, Text::DataSourceTitle,
                                         controls, "Drawing Tools"};

tsGWDatasourceDlg::tsGWDatasourceDlg(QWidget& wizard, EditedGraph& edited)
    : GraphPage(tsGWDatasourceDialog, wizard, edited)
{
    auto& tree = Get<DataSourceTree>("DSListBox");
    // Asks for the present choice at each call, and gives an empty tree while the current section
    // is used.
    tree.Roots = [this] {
        tsDataSource* source = edited_.UsesCurrent() ? nullptr : edited_.ActiveSection().DataSource();
        return source ? DesignObjects{source} : DesignObjects{};
    };
    // Only adds to the mark: a later popup that changes nothing does not clear it.
    tree.WhenPopUpEnded = [this](DataSourceTree::Outcome outcome) { lChanged = lChanged || outcome.changed; };
    WhenClicked({"SectionDSBtn", "DefineDSBtn"}, [this] { OnChoice(); });
}

void tsGWDatasourceDlg::TabSelected()
{
    lChanged = false;
    ShowChoice();
}

void tsGWDatasourceDlg::TabExiting()
{
    if (lChanged)
        edited_.Resample();
}

void tsGWDatasourceDlg::OnChoice()
{
    lChanged = true;
    if (IsChecked("SectionDSBtn"))
        edited_.UseCurrent();
    else
        Contained([this] { edited_.UseDefined(this); });
    // Reads the choice back from EditedGraph, so the buttons show what is in force and not merely
    // what was clicked.
    ShowChoice();
}

void tsGWDatasourceDlg::ShowChoice()
{
    SetChecked(edited_.UsesCurrent() ? "SectionDSBtn" : "DefineDSBtn");
    Enable({"DataSourceText", "DSListBox"}, !edited_.UsesCurrent());
    Get<DataSourceTree>("DSListBox").Refresh();
}

} // namespace tessaly
