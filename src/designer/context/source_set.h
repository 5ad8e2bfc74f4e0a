#pragma once

#include "platform/runtime/value.h"

#include <QString>

#include <vector>

namespace tessaly {

/// A table that the user may add to a report.
struct DesignerSource {
    QString table;   ///< A file, or the name of a table of the ODBC data source.
    QString caption; ///< What the table chooser shows.
    QString driver;  ///< The database driver, or the name of the ODBC data source.
    bool isSql = false;
    QString className = {}; ///< Of the table node; empty for `tsSQLQuery` or `tsRDDTable`.
};

/// What a host offers the designer: the user picks tables from it, and never types their names.
using DesignerSourceSet = std::vector<DesignerSource>;

// Every designer report keeps a copy of its set in a slot. Slots, rows and columns count from 1.

/// Takes the first free slot, and answers its number.
int AlignGroupSegment(DesignerSourceSet set);
/// Frees a slot. Any other number is ignored.
void KillDBS(int slot);

/// Raises an error for a slot that is not taken.
DesignerSourceSet DBS(int slot);
/// The columns are the members of `DesignerSource`, in their order. Raises an error for a cell that does not
/// exist.
Value DBSEle(int slot, int row, int column);

} // namespace tessaly
