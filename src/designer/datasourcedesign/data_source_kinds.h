#pragma once

#include "ui/prompts/rdd_dlg.h"

// The kinds of table that this process knows. The driver command of a table offers those that have a driver.

namespace tessaly {

/// Makes the default list current: the standard drivers, those of the settings file, and the SQL query.
/// To be called again when the settings have been saved.
void InitTsDataSourceList();

/// Makes the host's list current, as it is, and answers it.
const DataSourceKindList& SetTsDataSourceList(DataSourceKindList kinds);

const DataSourceKindList& _GetDS();

} // namespace tessaly
