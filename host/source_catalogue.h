#pragma once

#include "api/tessaly.h"

#include <QString>

// The tables that the designer's user may choose from.

namespace tessaly::host {

/// The DBF tables of a folder by name, each with the driver that the files beside it call for.
DesignerSourceSet FolderTables(const QString& folder);

/// The tables and views of an ODBC data source, asked for with the login of the environment. Raises an error
/// when it cannot be reached.
DesignerSourceSet DatabaseTables(const QString& dataSource);

} // namespace tessaly::host
