/*
 * Sets up an SQL query and its FROM tree, and keeps its generated clauses in step. `SelectSource`
 * picks the ODBC source, connects, claims a name and adds the first table through `AddTable`,
 * which ends in `UpdateSQLStatement`. The commands on the FROM tree call that function too after
 * changing a table or relation. `lFromChg` and `lWhereChg` record that the user has edited a
 * clause, and such a clause is not replaced by a different one without asking.
 */
#include "designer/datasourcedesign/query_design.h"

#include "designer/datasourcedesign/database_dlg.h"
#include "designer/datasourcedesign/display_names.h"
#include "designer/datasourcedesign/source_owner.h"
#include "engine/datasources/data_source.h"
#include "engine/datasources/report_context.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/expressions/report_functions.h"
#include "engine/support/errors.h"
#include "engine/support/messages.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/source_design.h"
#include "platform/odbc/sql_connection.h"

#include <memory>
#include <utility>

namespace tessaly {
namespace {

/// Empty after a cancel.
QString AskForOdbcSource(QWidget* owner)
{
    const QStringList names = SQLListDataSources();
    DesignerSourceSet rows;
    // The chooser works on a source set, so each data source name is dressed up as a row, in the
    // same order as `names`.
    for (const QString& name : names)
        rows.push_back({.table = {}, .caption = name, .driver = name, .isSql = true});

    tsDatabaseDlg dialog(owner, rows);
    dialog.setWindowTitle(tsLangString(Text::ChooseOdbcSourceCaption));
    // `Ele` counts from 1 and the list from 0. With nothing chosen the index is -1, for which
    // `value` answers an empty string.
    return dialog.Show() ? names.value(dialog.Ele() - 1) : QString();
}

/// Shares the report's connection to the query's data source, or makes it.
bool Connect(tsSQLQuery& query, QWidget* owner)
{
    query.oConnection = SourceOf(query).Report().aSQLConnections.Acquire(query.cDriver);
    // The steps go from quiet to loud: a shared connection that is already open is used as it is,
    // then the stored login is tried, and only after that is the user involved.
    if (query.Connected() || query.TryLogin(query.StoredLogin()))
        return true;

    const auto& failure = query.oConnection->ErrInfo();
    // Another login can help only when the server refused this one. Other failures are shown as an
    // error, and the query stays unconnected.
    if (failure && failure->LoginRefused())
        return CurrentPrompts().AskForLogin(owner, query);
    ShowError(Error(query.ConnectErrorMessage()), Suppression::NotOffered);
    return false;
}

void RenewClause(QWidget* owner, QString& clause, bool& edited, const QString& generated, TextId notice)
{
    // An unedited clause is replaced silently. If an edited one differs from the generated text,
    // "no" keeps both the clause and its flag, while "yes" clears the flag, so that later updates
    // pass without a question.
    if (edited && ClausesDiffer(clause, generated)) {
        const QString question = tsLangString(notice) + "  " + tsLangString(Text::ReplaceEditedClause);
        if (!YesNo(owner, Text::EditedClauseCaption, question))
            return;
        edited = false;
    }
    clause = generated;
}

} // namespace

bool SelectSource(tsSQLQuery& query, QWidget* owner, const QString& sourceName, const QString& table)
{
    if (table.isEmpty())
        return false;
    query.cDriver = sourceName.trimmed().isEmpty() ? AskForOdbcSource(owner) : sourceName.trimmed();
    query.cAbsName = Properize(query.cDriver); // for the caption of the login dialog
    if (query.cDriver.isEmpty() || !Connect(query, owner))
        return false;

    const SQLConnection& connection = *query.oConnection;
    // From here on the connection's own data is kept, since the login dialog may have supplied a
    // user and password other than the stored ones.
    query.cDriver = connection.DataSource();
    query.SetStoredLogin({connection.UserID(), connection.Password()});
    query.cSQLColDelim = connection.Info(SQLTextInfo::IdentifierQuote);
    // The name is claimed only once connected; a cancel or failure above leaves no entry in the
    // report's names.
    query.cAbsName = ClaimDisplayName(SourceOf(query).Report(), Properize(query.cDriver));
    AddTable(query, owner, nullptr, table);
    return true;
}

tsSQLTable* AddTable(tsSQLQuery& query, QWidget* owner, tsSQLTable* parent, const QString& table)
{
    if (table.isEmpty())
        return nullptr;

    tsDataSource& source = SourceOf(query);
    // A reference to the owning slot: a new empty one at the end of the parent's children, or the
    // root. It holds only while that vector does not grow. Only a root can already be filled, and
    // it is closed before being replaced.
    auto& node = parent ? parent->aChildTables.emplace_back() : query.oPrimary;
    if (node)
        node->Close();
    node = std::make_unique<tsSQLTable>(&query, parent);
    node->cTable = table;

    const QString base = TsCreateValidAbsName(table);
    node->cAbsName = ClaimDisplayName(source.Report(), base);
    // An alias is needed only when the name had to be numbered: "Dbo.Orders" claimed as
    // "Dbo.Orders1" gets the alias "DboOrders1", without the point.
    if (node->cAbsName != base)
        node->cAlias = QString(node->cAbsName).remove(u'.');

    // The new table enters the source's list before its relation is chosen, and the clauses come
    // last so that they include that relation.
    source.RebuildTableList();
    node->AutoSelectRelation();
    UpdateSQLStatement(query, owner);
    return node.get();
}

void UpdateSQLStatement(tsSQLQuery& query, QWidget* owner)
{
    // Null once the root has been deleted; the clauses are then generated for an empty tree.
    const tsSQLTable* root = query.oPrimary.get();
    RenewClause(owner, query.cSQLFrom, query.lFromChg, CreateFromClause(root, query.cSQLColDelim),
                Text::FromWasEdited);
    RenewClause(owner, query.cSQLWhere, query.lWhereChg, CreateTableWhereClause(root, query.cSQLColDelim),
                Text::WhereWasEdited);
}

bool ClausesDiffer(const QString& one, const QString& other)
{
    // "FROM Orders " and "from orders" count as the same clause.
    return one.trimmed().compare(other.trimmed(), Qt::CaseInsensitive) != 0;
}

} // namespace tessaly
