#pragma once

#include <QString>

class QWidget;

// How tables enter a report in the designer. The user picks each from the source set that the host gave.
// Nothing here marks the report changed, and a failure has been shown by the time it is answered.

namespace tessaly {

class tsBaseSection;
class tsDataSource;
class tsRDDTable;

/// Gives the section a new data source of its own kind, in place of any that it had, and lets the user choose
/// the primary table. After a cancel the data source is empty. A cross-tab is left ready for its definition.
bool SelectSource(tsBaseSection& section, QWidget* owner);

/// Lets the user choose a primary table.
bool SelectSource(tsDataSource& source, QWidget* owner);

/// Opens the file with the table's driver, selects its default index and gives it a display name.
bool SelectSource(tsRDDTable& table, QWidget* owner, const QString& file);

/// Lets the user choose a table, and hangs it below `parent` with a proposed relation or, without a parent,
/// puts it in place of the whole tree. Null when nothing was added.
tsRDDTable* AddTable(tsDataSource& source, QWidget* owner, tsRDDTable* parent);

} // namespace tessaly
