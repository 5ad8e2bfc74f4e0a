#pragma once

#include "engine/expressions/expression_scope.h"

#include <QString>

// The text of a query's statement. Generated names are quoted with the driver's delimiter; clause texts go in
// as they are, since passing SQL is their job.

namespace tessaly {

class tsSQLField;
class tsSQLTable;

/// The parts of a SELECT statement. Blank ones are left out.
struct SelectStatement {
    bool plain = false; ///< only columns, FROM and WHERE, and every column unless user columns are given
    bool selectAll = false;
    bool lineBreaks = false;
    bool distinct = false;
    QString userColumns;
    FieldList fields; ///< of these, the `tsSQLField`s that are used
    QString from;
    QString where;
    QString filter; ///< joined to `where` with AND, without parentheses
    QString groupBy;
    QString having; ///< only with `groupBy`
    QString unionWith;
    QString orderBy;
    QString delimiter;

    /// Adds a data source's filter so that an OR in it, or in the other conditions, stays where it is.
    void AddPushedFilter(const QString& pushed);
};

QString CreateSQLSelectStatement(const SelectStatement& statement);

/// A statement that selects one column of a table, in all rows.
QString CreateColumnStatement(const QString& table, const QString& column, const QString& delimiter);

/// The names of the used columns, with commas between them.
QString CreateColClause(const FieldList& fields, const QString& delimiter);

/// The column's name behind the alias or name of its table.
QString QualifiedColumn(const tsSQLField& field, const QString& delimiter);

/// How many items a select list has.
int CalcUserColumns(const QString& userColumns);

/// A list of the tables when all joins are inner ones, else the JOIN form. Empty without a root.
QString CreateFromClause(const tsSQLTable* root, const QString& delimiter);

/// The join conditions that go with a list of tables; empty for the JOIN form.
QString CreateTableWhereClause(const tsSQLTable* root, const QString& delimiter);

} // namespace tessaly
