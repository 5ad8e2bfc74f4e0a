#pragma once

// The commands of a section's popup, and those of the menu bar that act on the current section. Each answers
// whether it was carried out, and has then marked the report changed and brought the designer up to date.
// The designer's own `DesignerContext` is a `CommandWindow`.

namespace tessaly {

class CommandWindow;
class tsBand;
class tsCrossTabSection;
class tsSection;

/// Asks for the kind of a new section and for all that it needs, puts it behind this one, and makes it
/// current.
bool Menu_AddSection(tsSection& section, CommandWindow& window);
/// Asks, and destroys the section with all that it triggers or embeds.
bool Menu_DeleteSection(tsSection& section, CommandWindow& window);

bool Menu_PageSetup(tsSection& section, CommandWindow& window);
bool Menu_ColSetup(tsSection& section, CommandWindow& window);
/// Gives the section a page header and footer of its own, or takes them away.
bool Menu_HdrFtrBands(tsSection& section, CommandWindow& window);
bool Menu_SelectGrouping(tsSection& section, CommandWindow& window);

/// For a section that has a parent.
bool Menu_SetTrigger(tsSection& section, CommandWindow& window);
bool Menu_PrintWhen(tsSection& section, CommandWindow& window);
bool Menu_SpecifyVariables(tsSection& section, CommandWindow& window);
bool Menu_ConfigureCrossTab(tsCrossTabSection& section, CommandWindow& window);

/// Asks for a band's exact height.
bool SetSize(tsBand& band, CommandWindow& window);

} // namespace tessaly
