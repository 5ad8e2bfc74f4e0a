// The commands on an SQL query and the tables of its FROM tree.

#include "designer/datasourcedesign/source_commands.h"

#include "designer/context/command_window.h"
#include "designer/datasourcedesign/node_removal.h"
#include "designer/datasourcedesign/query_design.h"
#include "designer/datasourcedesign/source_owner.h"
#include "designer/datasourcedesign/sql_relationship_dlg.h"
#include "designer/datasourcedesign/sql_select_dlg.h"
#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_field.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/model/base_section.h"
#include "engine/model/report_document.h"
#include "ui/prompts/login_dlg.h"

namespace tessaly {
namespace {

/// What the trees show a table below: its parent or, as an attribute, the query.
DesignObject HolderOf(tsRDDTable& query, tsSQLTable* parent)
{
    // The model keeps the root in `oPrimary` with no parent, but in the trees it hangs below the
    // query. A null parent therefore stands for the query itself.
    return parent ? DesignObject(parent) : DesignObject(&query);
}

bool AddSQLTableBelow(tsSQLQuery& query, tsSQLTable* parent, CommandWindow& window)
{
    const auto row = ChooseTable(SourceOf(query), window.Widget(), query.cDriver);
    // A cancelled choice and a table that could not be added end alike: null here, and false for
    // "nothing changed".
    tsSQLTable* table = row ? AddTable(query, window.Widget(), parent, row->table) : nullptr;
    if (!table)
        return false;
    // The window is told after the table has its place in the model, because it builds its rows
    // from the objects. The last argument is true for a root, which is shown as an attribute of
    // the query and not as a child.
    window.AddChild(HolderOf(query, parent), table, std::nullopt, !parent);
    NoteTablesChanged(SourceOf(query));
    return true;
}

/// Leaves just those columns marked that the next run would select.
void FindUsedColumns(tsSQLQuery& query)
{
    // Old marks are cleared before anything else, or a column no longer used would stay selected.
    // The report's expressions are then run, and the columns named in the query are marked last.
    for (const auto& column : query.Columns())
        column->lUsed = false;
    SectionOf(SourceOf(query)).oTsReport.ExecuteExpressions();
    query.MarkNamedColumns();
}

void TakeClauses(tsSQLQuery& query, const tsSQLSelectDlg& dialog)
{
    // The comparison must precede the assignments below, which overwrite the old clauses. `|=`
    // keeps a clause marked as edited even if this visit to the dialog left it alone; a change of
    // case or outer blanks does not count as an edit.
    query.lFromChg |= ClausesDiffer(query.cSQLFrom, dialog.From());
    query.lWhereChg |= ClausesDiffer(query.cSQLWhere, dialog.Where());

    query.lSQLSelectAll = dialog.SelectAll();
    query.lSQLDistinct = dialog.Distinct();
    query.cSQLUserCols = dialog.UserCols();
    query.cSQLFrom = dialog.From();
    query.cSQLWhere = dialog.Where();
    query.cSQLFilter = dialog.Filter();
    query.cSQLGroupBy = dialog.GroupBy();
    query.cSQLHaving = dialog.Having();
    query.cSQLOrderBy = dialog.OrderBy();
    query.cSQLUnion = dialog.SQLUnion();
    query.cSQLColDelim = dialog.Delimiter();
}

} // namespace

bool Menu_AddSQLTable(tsSQLQuery& query, CommandWindow& window)
{
    // Without a parent the new table becomes the root, and `AddTable` would replace an existing
    // one. The popup offers this entry only while the query has no root.
    return AddSQLTableBelow(query, nullptr, window);
}

bool Menu_AddSQLTable(tsSQLTable& parent, CommandWindow& window)
{
    return AddSQLTableBelow(*parent.oSQLQuery, &parent, window);
}

bool Menu_DeleteItem(tsSQLTable& table, CommandWindow& window)
{
    if (!ConfirmDeletion(window.Widget(), table))
        return false;

    // Query and parent are fetched now because `table` is destroyed below and must not be touched
    // after that.
    tsSQLQuery& query = *table.oSQLQuery;
    tsSQLTable* parent = table.oParent;
    // Stays 0 for a root, the single attribute of its query. For a child it is the place it had
    // among its siblings, which can be found only before it is erased.
    int position = 0;
    if (parent) {
        position = DestroyChild(table);
    } else {
        table.Close();
        query.oPrimary.reset();
    }
    // The order matters: the table list is rebuilt without the deleted table, then the window
    // drops the row, and then the clauses are generated from what is left. That last step may ask
    // the user a question, so the tree should already be up to date.
    SourceOf(query).RebuildTableList();
    window.DeleteChild(HolderOf(query, parent), position, !parent);
    UpdateSQLStatement(query, window.Widget());
    NoteTablesChanged(SourceOf(query));
    return true;
}

bool Menu_SetRelationship(tsSQLTable& child, CommandWindow& window)
{
    // A root has nothing to be joined to. The popup offers this entry only for a table with a
    // parent.
    if (!child.oParent)
        return false;
    tsSQLRelationshipDlg dialog(window.Widget(), *child.oParent, child);
    if (!dialog.Show())
        return false;

    child.cRelationExp = dialog.ChildRelationExpression();
    child.cParentExp = dialog.ParentRelationExpression();
    child.cRelOp = dialog.RelationOperators();
    child.cJoinType = dialog.RelationType();
    // Has to follow the four assignments, so that the clauses are generated from the new relation.
    UpdateSQLStatement(*child.oSQLQuery, window.Widget());
    NoteSettingChanged(SourceOf(*child.oSQLQuery));
    return true;
}

bool Menu_SetLogin(tsSQLQuery& query, CommandWindow& window)
{
    tsLoginDlg dialog(window.Widget(), query, tsLoginDlg::Purpose::Edit);
    if (dialog.Show()) {
        query.cUserID = dialog.UserID();
        query.cPassword = dialog.Password();
        NoteSettingChanged(SourceOf(query));
    }
    return true;
}

bool Menu_SetSQL(tsSQLQuery& query, CommandWindow& window)
{
    // Brings the marks up to date before the dialog is built from the query.
    FindUsedColumns(query);
    tsSQLSelectDlg dialog(window.Widget(), query);
    if (!dialog.Show())
        return false;

    TakeClauses(query, dialog);
    // Columns that only "all columns" had marked would stay selected, and spoil DISTINCT and GROUP BY.
    FindUsedColumns(query);
    // Whether and how the server gets the data source's filter depends on the clauses.
    NoteTablesChanged(SourceOf(query));
    return true;
}

} // namespace tessaly
