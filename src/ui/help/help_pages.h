#pragma once

#include <QString>

// The help is a folder of plain HTML pages, one for each help context.

namespace tessaly {

inline constexpr char helpIndexContext[] = "HelpIndex";
inline constexpr char helpOnHelpContext[] = "HelpOnHelp";

/// The folder "help" beside the host program, or else the installed one, ending in a separator.
QString HelpDirectory();

/// The file name of a context's page: "Set Size/Position" is on "set-size-position.html". An empty context
/// stands for the index.
QString HelpPageName(const QString& context);

/// The id of the part of its page that is about a form, or empty when the whole page is.
QString HelpPart(const QString& formName);

} // namespace tessaly
