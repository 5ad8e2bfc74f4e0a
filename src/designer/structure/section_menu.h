#pragma once

#include "designer/context/menu_option_list.h"

namespace tessaly {

class tsSection;

/// The popup of a section, for its tab or its row in a tree. `withTree` adds the entry that opens the section
/// tree. An entry whose section is gone does nothing.
MenuOptionList GetMenuOptions(tsSection& section, bool withTree);

} // namespace tessaly
