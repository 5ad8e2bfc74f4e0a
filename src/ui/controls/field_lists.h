#pragma once

#include "engine/expressions/expression_scope.h"
#include "ui/forms/list_control.h"

#include <QFont>
#include <QString>

#include <memory>
#include <vector>

// A list of fields, and the drop-down list of tables that narrows it:
//
//     FillTables(section.Tables(), List("Tables"));
//     WhenChanged("Tables", [&] {
//         __SetFields(section.Fields(), List("Fields"), ChosenTable(List("Tables")));
//     });

namespace tessaly {

/// Fills the list with the fields of the named table, or with all of them when the name is empty, and selects
/// the first.
void __SetFields(const FieldList& fields, ListControl list, const QString& tableName = {});

/// The font for lists that show these fields: a smaller one when any name is long.
QFont FieldListFont(const FieldList& fields);

/// The field in a row of a list that `__SetFields` filled; null when there is no such row.
std::shared_ptr<ExpressionField> FieldAt(const ListControl& list, int row);

/// Fills the list with the tables' display names and the entry for all tables, and selects the first.
void FillTables(const std::vector<ExpressionTable*>& tables, ListControl list);

/// The table selected in a list that `FillTables` filled; empty for all tables.
QString ChosenTable(const ListControl& list);

} // namespace tessaly
