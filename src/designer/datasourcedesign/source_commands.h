#pragma once

// The popup commands of data sources, tables and queries. Each answers whether it changed anything, and has
// then marked the report changed itself.

namespace tessaly {

class CommandWindow;
class tsDataSource;
class tsRDDTable;
class tsSQLQuery;
class tsSQLTable;

// A data source

/// Adds the primary table.
bool Menu_AddTable(tsDataSource& source, CommandWindow& window);
bool Menu_SetSortOrder(tsDataSource& source, CommandWindow& window);
bool Menu_SetOptimizeSort(tsDataSource& source, CommandWindow& window);
bool Menu_SetFilter(tsDataSource& source, CommandWindow& window);
bool Menu_SetOptimizeFilter(tsDataSource& source, CommandWindow& window);

// A table or a query

/// Adds a child.
bool Menu_AddTable(tsRDDTable& parent, CommandWindow& window);
/// Asks, and destroys the node with all below it.
bool Menu_DeleteItem(tsRDDTable& table, CommandWindow& window);
bool Menu_SetRelationship(tsRDDTable& child, CommandWindow& window);

// A DBF table

bool Menu_SetPrimaryIndex(tsRDDTable& table, CommandWindow& window);
bool Menu_SetSeek(tsRDDTable& table, CommandWindow& window);
bool Menu_SetWhile(tsRDDTable& table, CommandWindow& window);
/// A driver that cannot open the table leaves it, its index and its tag as they were.
bool Menu_SetRDD(tsRDDTable& table, CommandWindow& window);

// A query

/// Adds the root of the FROM tree.
bool Menu_AddSQLTable(tsSQLQuery& query, CommandWindow& window);
/// Answers true even after a cancel. The login is used when the report is next connected.
bool Menu_SetLogin(tsSQLQuery& query, CommandWindow& window);
bool Menu_SetSQL(tsSQLQuery& query, CommandWindow& window);

// A table of a FROM tree

/// Joins another table to it.
bool Menu_AddSQLTable(tsSQLTable& parent, CommandWindow& window);
bool Menu_DeleteItem(tsSQLTable& table, CommandWindow& window);
bool Menu_SetRelationship(tsSQLTable& child, CommandWindow& window);

} // namespace tessaly
