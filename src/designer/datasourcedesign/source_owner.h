#pragma once

#include "designer/context/source_set.h"

#include <QString>

#include <optional>

class QWidget;

// What the commands on a data source need from the section and the report around it.

namespace tessaly {

class tsBaseSection;
class tsDataSource;
class tsRDDTable;

/// Both raise an error for one that has been closed.
tsBaseSection& SectionOf(const tsDataSource& source);
tsDataSource& SourceOf(const tsRDDTable& table);

/// Lets the user pick a row of the report's source set: any, or else a table of one ODBC data source.
std::optional<DesignerSource> ChooseTable(const tsDataSource& source, QWidget* owner,
                                          const std::optional<QString>& odbcSource = {});

/// Marks the report changed.
void NoteSettingChanged(const tsDataSource& source);

/// The same after a change to tables or relations, which first compiles the report again: compiled
/// expressions reach fields by number, and would read the wrong ones. Those that no longer compile are not
/// reported yet, since the user may be about to add the table that they need.
void NoteTablesChanged(const tsDataSource& source);

} // namespace tessaly
