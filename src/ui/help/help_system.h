#pragma once

#include <QString>

namespace tessaly {

/// The library's one help display.
class tsHelpSystem {
public:
    /// Brings up the viewer, which stays until the user closes it, at the page of a help context, or at a
    /// part of it.
    static void Show(const QString& context, const QString& part = {});
};

/// Makes `tsHelpSystem` answer every `HelpRequest`, and registers this folder's form.
void RegisterHelp();

} // namespace tessaly
