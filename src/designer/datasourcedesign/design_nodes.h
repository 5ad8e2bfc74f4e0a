#pragma once

#include "designer/context/command_window.h"
#include "designer/context/menu_option_list.h"

#include <QString>

#include <vector>

// What the designer's trees ask of sections, data sources, tables and queries.

namespace tessaly {

using DesignObjects = std::vector<DesignObject>;

/// The object's `AbstractName`, or "???" when it has none.
QString DataSourceObjectTitle(DesignObject object);

/// Its row in the tree's strip of pictures.
int DataSourceBMPRow(DesignObject object);

/// The primary table of a section, or the root of a query's FROM tree.
DesignObjects Attributes(DesignObject object);

/// The sections that a section triggers, the primary table of a data source, or the tables related or joined
/// to a table.
DesignObjects Children(DesignObject object);

/// A few lines, with a carriage return between them. A section tells of its data source.
QString StatusInfo(DesignObject object);

/// The object's popup. For a section these are only the entries of its data source. An entry whose object is
/// gone does nothing.
MenuOptionList GetMenuOptions(DesignObject object);

} // namespace tessaly
