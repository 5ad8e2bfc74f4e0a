// The commands on a data source as a whole, and those that add and delete its tables.

#include "designer/datasourcedesign/source_commands.h"

#include "designer/context/command_window.h"
#include "designer/datasourcedesign/node_removal.h"
#include "designer/datasourcedesign/select_source.h"
#include "designer/datasourcedesign/sort_order_dlg.h"
#include "designer/datasourcedesign/source_owner.h"
#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/expressions/expression_request.h"
#include "engine/model/base_section.h"
#include "engine/support/errors.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/datasources.h"
#include "engine/support/texts/source_design.h"

namespace tessaly {
namespace {

/// What the trees show a table below: its parent or, as an attribute, the section.
DesignObject HolderOf(const tsDataSource& source, tsRDDTable* parent)
{
    return parent ? DesignObject(parent) : DesignObject(&SectionOf(source));
}

bool AddTableBelow(tsDataSource& source, tsRDDTable* parent, CommandWindow& window)
{
    tsRDDTable* table = AddTable(source, window.Widget(), parent);
    if (!table)
        return false;
    // Without a field of the same name in both, the relation is a guess that seldom holds; the user is the
    // one to say, before a report is made over it, and without an answer the table is not added.
    if (parent && !table->AutoSelectRelation() && !Menu_SetRelationship(*table, window)) {
        DestroyChild(*table);
        source.RebuildTableList();
        return false;
    }
    window.AddChild(HolderOf(source, parent), table, std::nullopt, !parent);
    NoteTablesChanged(source);
    return true;
}

} // namespace

bool Menu_AddTable(tsDataSource& source, CommandWindow& window)
{
    return AddTableBelow(source, nullptr, window);
}

bool Menu_AddTable(tsRDDTable& parent, CommandWindow& window)
{
    return AddTableBelow(SourceOf(parent), &parent, window);
}

bool Menu_DeleteItem(tsRDDTable& table, CommandWindow& window)
{
    if (!ConfirmDeletion(window.Widget(), table))
        return false;

    tsDataSource& source = SourceOf(table);
    tsRDDTable* parent = table.oParent;
    int position = 0;
    if (parent) {
        position = DestroyChild(table);
        source.RebuildTableList();
    } else {
        source.SetPrimary(nullptr);
    }
    window.DeleteChild(HolderOf(source, parent), position, !parent);
    NoteTablesChanged(source);
    return true;
}

bool Menu_SetSortOrder(tsDataSource& source, CommandWindow& window)
{
    tsSortOrderDlg dialog(window.Widget(), &source);
    if (!dialog.Show())
        return false;
    source.aSortOrder = dialog.Order();
    source.lUniqueSort = dialog.Unique();
    source.OptimizeSort();
    NoteSettingChanged(source);
    return true;
}

bool Menu_SetOptimizeSort(tsDataSource& source, CommandWindow&)
{
    source.lOptimizeSort = !source.lOptimizeSort;
    source.OptimizeSort();
    NoteSettingChanged(source);
    return true;
}

bool Menu_SetFilter(tsDataSource& source, CommandWindow& window)
{
    const bool goesToServer = source.lOptimizeFilter && dynamic_cast<tsSQLQuery*>(source.oPrimary.get());
    const auto filter =
        CurrentPrompts().BuildExpression(window.Widget(), {.caption = tsLangString(Text::FilterCaption),
                                                           .section = SectionOf(source),
                                                           .expression = source.cFilterExp,
                                                           .validate = !goesToServer,
                                                           .resultTypes = ResultTypeMask::Logical,
                                                           .askIfInvalid = true});
    if (!filter)
        return false;
    source.SetFilterExpression(*filter);
    NoteSettingChanged(source);
    return true;
}

bool Menu_SetOptimizeFilter(tsDataSource& source, CommandWindow&)
{
    // The filter may not compile, and the error is to say so rather than name whatever ran last.
    SetTessalyState(Text::CompilingDataExpressions);
    source.lOptimizeFilter = !source.lOptimizeFilter;
    source.CompileFilter();
    NoteSettingChanged(source);
    return true;
}

} // namespace tessaly
