#pragma once

#include "command_line.h"

namespace tessaly::host {

/// One thing that the program can be asked to do.
struct HostCommand {
    const char* name;
    const char* synopsis;    ///< What follows the name.
    const char* description; ///< For --help: indented lines, with those of the options.
    Syntax syntax;
    bool needsDisplay;
    /// Is called when the application object exists and the settings are applied.
    ExitCode (*run)(const CommandLine& line);
};

extern const HostCommand designCommand;
extern const HostCommand printCommand;
extern const HostCommand previewCommand;
extern const HostCommand exportCommand;

} // namespace tessaly::host
