#include "designer/wizards/data_source_dlg.h"

#include "designer/datasourcedesign/data_source_tree.h"
#include "designer/datasourcedesign/design_nodes.h"
#include "designer/datasourcedesign/select_source.h"
#include "engine/model/section.h"
#include "engine/support/errors.h"
#include "engine/support/texts/wizards.h"

#include <utility>
#include <variant>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"SelectBtn", Button, {31, 24, 19, 14}, "...", OpensDialog},
    {"SelectText", Label, {54, 27, 241, 10}, Text::SelectTableHint},
    {"Databases", Custom<DataSourceTree>, {31, 41, 264, 129}},
};

} // namespace

constexpr FormTable tsRWDataSourceDialog{
    "tsRWDataSourceDialog", {323, 180}, Text::WizardDataTab, controls, "Report Wizards"};

tsRWDataSourceDlg::tsRWDataSourceDlg(QWidget* wizard, Owner owner)
    : DialogWindow(tsRWDataSourceDialog, wizard), owner_(std::move(owner))
{
    auto& tree = Get<DataSourceTree>("Databases");
    tree.Roots = [this] { return shown_ ? DesignObjects{shown_} : DesignObjects{}; };
    // The data source's own commands are its sort order and its filter, for which the wizards have pages.
    tree.MenuOptions = [](DesignObject object) {
        return std::holds_alternative<tsDataSource*>(object) ? MenuOptionList{} : GetMenuOptions(object);
    };
    tree.WhenPopUpEnded = [this](DataSourceTree::Outcome outcome) {
        if (outcome.addedOrDeleted)
            owner_.DataSourceChanged();
    };
    WhenClicked("SelectBtn", [this] { OnSelectBtn(); });
}

void tsRWDataSourceDlg::OnSelectBtn()
{
    ShowSource(nullptr);
    tsSection& section = owner_.CreateDefinedSection();
    if (Contained([&] { return SelectSource(section, window()); }).value_or(false))
        ShowSource(section.DataSource());
    // Also after a cancel: the former tables are closed, and no page may go on offering their fields.
    owner_.DataSourceChanged();
}

void tsRWDataSourceDlg::ShowSource(tsDataSource* source)
{
    shown_ = source;
    Get<DataSourceTree>("Databases").Refresh();
}

} // namespace tessaly
