/*
 * Manages what a query needs around its result: the FROM tree and its column list, the shared ODBC
 * connection, the login, and the final clean-up. AllAddFields2List rebuilds the column list and
 * its numbers, which FieldGet later uses as indexes. Connect2Source takes a connection from the
 * report's pool, opens it if needed, and then connects the children with the login that this query
 * used. Connecting, rereading columns and closing all drop the current result first, because its
 * statement and bound buffers belong to the old connection and columns.
 */
#include "engine/datasources/sql/sql_query.h"

#include "engine/datasources/report_context.h"
#include "engine/datasources/sql/stored_login.h"
#include "engine/expressions/report_functions.h"
#include "engine/support/errors.h"
#include "engine/support/prompts.h"
#include "platform/odbc/database_file.h"
#include "platform/odbc/odbc_settings.h"
#include "platform/odbc/sql_connection.h"
#include "platform/odbc/sql_statement.h"

#include <utility>

namespace tessaly {

tsSQLQuery::tsSQLQuery(tsDataSource* dataSource, const QString& sourceName, QString table, tsRDDTable* parent)
    : tsRDDTable(dataSource, sourceName, std::move(table), parent), nID(RegisterObject(*this))
{
    cAbsName = Properize(sourceName);
}

tsSQLQuery::~tsSQLQuery() = default;

bool tsSQLQuery::AddFields2List(FieldList& fields)
{
    fields.insert(fields.end(), aFlds.begin(), aFlds.end());
    return true;
}

void tsSQLQuery::AllAddFields2List(FieldList& fields)
{
    // The bound columns are among those about to be replaced, so their buffers and the statement
    // go first.
    ReleaseResult();
    FieldList columns;
    if (oPrimary)
        oPrimary->AllAddFields2List(columns);
    aFlds.clear();
    for (const auto& column : columns) {
        aFlds.push_back(std::static_pointer_cast<tsSQLField>(column));
        // The number is the column's place in aFlds counted from 1: FieldGet(3) reads aFlds[2].
        // Numbers are given anew on each call, so they follow the order of the FROM tree.
        aFlds.back()->nID = static_cast<int>(aFlds.size());
    }
    tsRDDTable::AllAddFields2List(fields);
}

void tsSQLQuery::AllAddName2List(QStringList& names) const
{
    names.append(cAbsName.toUpper());
    if (oPrimary)
        oPrimary->AllAddName2List(names);
    for (const auto& child : aChildTables)
        child->AllAddName2List(names);
}

void tsSQLQuery::AllAddTables2List(std::vector<ExpressionTable*>& tables)
{
    if (oPrimary)
        oPrimary->AllAddTables2List(tables);
    for (const auto& child : aChildTables)
        child->AllAddTables2List(tables);
}

// Generates the FROM and WHERE texts before and after the change. A stored text is replaced only
// if it equalled the old generated one, apart from case and spacing; a text that differs in any
// other way stays as it is. Without a FROM tree the change is not run at all.
void tsSQLQuery::ChangeFromTree(const std::function<void(tsSQLTable&)>& change)
{
    if (!oPrimary)
        return;
    const auto from = [this] { return CreateFromClause(oPrimary.get(), cSQLColDelim); };
    const auto where = [this] { return CreateTableWhereClause(oPrimary.get(), cSQLColDelim); };
    const QString oldFrom = from();
    const QString oldWhere = where();

    change(*oPrimary);

    const auto renew = [](QString& text, const QString& before, const QString& after) {
        if (before != after && text.simplified().compare(before.simplified(), Qt::CaseInsensitive) == 0)
            text = after;
    };
    renew(cSQLFrom, oldFrom, from());
    renew(cSQLWhere, oldWhere, where());
}

bool tsSQLQuery::SetTableAttributes(const QString& name, const TableAttributes& attributes)
{
    bool found = false;
    // `found` stays false when there is no FROM tree, and the base class then looks for the name.
    ChangeFromTree([&](tsSQLTable& root) { found = root.SetTableAttributes(name, attributes); });
    return found || tsRDDTable::SetTableAttributes(name, attributes);
}

void tsSQLQuery::ApplySwaps(const TableSwapList& swaps)
{
    ChangeFromTree([&](tsSQLTable& root) { root.ApplySwaps(swaps); });
    // A swap that gives no driver keeps the present data source.
    if (const TableSwap* swap = FindSwap(swaps, cAbsName))
        cDriver = swap->Attributes().driver.value_or(cDriver);
}

bool tsSQLQuery::Connect2Source(const ConnectRequest& request)
{
    SharedConnections& connections = Report().aSQLConnections;
    ReleaseResult();
    // The new connection is acquired before the earlier one is released, so that one shared object
    // serving as both is not given up in between.
    const auto earlier = std::exchange(oConnection, connections.Acquire(cDriver));
    connections.Release(earlier.get());

    ConnectRequest forChildren = request;
    forChildren.parentLogin = LoginFor(request);
    // A connection that another query has already opened is used as it is, without a second login.
    const bool connected = Connected() || Connect(request.owner, forChildren.parentLogin);
    // ConnectChildren stands first so that the children are tried even when this query failed.
    return ConnectChildren(forChildren) && connected;
}

void tsSQLQuery::AddFilesToRead(const ConnectRequest& request, QStringList& files) const
{
    if (!Connected()) {
        files += OdbcSettingsFiles();
        if (const auto database = DatabaseFileNamedFor(cDriver))
            files << *database << DatabaseCompanions(*database);
    }
    for (const auto& child : aChildTables)
        child->AddFilesToRead(request, files);
}

// User and password are settled separately: a part given in the request wins. Otherwise both come
// from the stored login, or from the parent's if nothing is stored here. With a stored user and a
// password in the request, the two are combined.
Login tsSQLQuery::LoginFor(const ConnectRequest& request) const
{
    const Login own = cUserID.isEmpty() && cPassword.isEmpty() ? request.parentLogin : StoredLogin();
    return {request.userId.value_or(own.userId), request.password.value_or(own.password)};
}

bool tsSQLQuery::Connect(QWidget* owner, const Login& login)
{
    NoteConnectFailureShown(false);
    if (oConnection->Connect(cDriver, login.userId, login.password))
        return true;
    if (oConnection->ErrInfo() && oConnection->ErrInfo()->LoginRefused())
        return CurrentPrompts().AskForLogin(owner, *this);
    // Once, with the name of the data source; the run that needs it then fails without a word.
    ShowError(Error(WhyNotConnected()));
    NoteConnectFailureShown(true);
    return false;
}

// The login is stored only after it was accepted, so a refused one leaves the stored login
// unchanged.
bool tsSQLQuery::TryLogin(const Login& login)
{
    if (!oConnection || !oConnection->Connect(cDriver, login.userId, login.password))
        return false;
    SetStoredLogin(login);
    return true;
}

QString tsSQLQuery::ConnectErrorMessage() const
{
    return oConnection && oConnection->ErrInfo() ? oConnection->ErrInfo()->ErrorMessage() : QString();
}

bool tsSQLQuery::Connected() const
{
    return oConnection && oConnection->Connected();
}

Login tsSQLQuery::StoredLogin() const
{
    return {UnscrambleLogin(cUserID), UnscrambleLogin(cPassword)};
}

void tsSQLQuery::SetStoredLogin(const Login& login)
{
    cUserID = ScrambleLogin(login.userId);
    cPassword = ScrambleLogin(login.password);
}

void tsSQLQuery::Close()
{
    // The exchange leaves nID at 0, so a second Close does not unregister the old number again.
    UnRegisterObject(std::exchange(nID, 0));
    ReleaseResult();
    // Without a data source the connection is not handed back to the report; the query just drops
    // its hold on it.
    if (oDataSource)
        Report().aSQLConnections.Release(oConnection.get());
    oConnection.reset();
    if (oPrimary)
        oPrimary->Close();
    oPrimary.reset();
    aFlds.clear();
    tsRDDTable::Close();
}

// Searches depth first, a node before its children. Only the query's name is put in upper case, so
// "ORDERS" finds a query named Orders and "Orders" does not.
tsSQLQuery* LocateSQLQuery(tsRDDTable* node, const QString& name)
{
    if (!node)
        return nullptr;
    auto* query = dynamic_cast<tsSQLQuery*>(node);
    if (query && (name.isEmpty() || name == query->cAbsName.toUpper()))
        return query;
    for (const auto& child : node->aChildTables) {
        if (tsSQLQuery* found = LocateSQLQuery(child.get(), name))
            return found;
    }
    return nullptr;
}

} // namespace tessaly
