#pragma once

#include <QString>

class QWidget;

// Building an SQL query and its FROM tree.

namespace tessaly {

class tsSQLQuery;
class tsSQLTable;

/// Connects a new query, names it, and starts its FROM tree with the table. The user is asked for the ODBC
/// data source when none is named, and for a login when one is needed. On failure no name has been taken.
bool SelectSource(tsSQLQuery& query, QWidget* owner, const QString& sourceName, const QString& table);

/// Joins a table to `parent` on proposed columns, or makes it the root. Null for an empty name.
tsSQLTable* AddTable(tsSQLQuery& query, QWidget* owner, tsSQLTable* parent, const QString& table);

/// Renews the FROM and WHERE texts from the tree. One that was edited by hand goes only if the user agrees.
void UpdateSQLStatement(tsSQLQuery& query, QWidget* owner);

/// Whether two texts of a clause differ in more than letter case and the blanks around them.
bool ClausesDiffer(const QString& one, const QString& other);

} // namespace tessaly
