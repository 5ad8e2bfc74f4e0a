#pragma once

#include "platform/runtime/runtime_settings.h"

#include <QString>

namespace tessaly {

/// The section "Environment" of the settings file, as far as the settings dialog edits it. The library only
/// stores the switches: it is for the host to apply them.
struct EnvironmentSettings {
    bool ansi = true;
    bool skipDeleted = true;
    bool century = false;
    bool warnOnExit = false;
    bool metric = false;
    Collation collation = Collation::Windows;
    int epoch = 1900;
    QString reportPath = {};
    QString dataPath = {};
    QString tempPath = {};

    /// What is missing, or makes no sense, reads as the default.
    static EnvironmentSettings Read();
    /// False when the file cannot be written.
    bool Write() const;
};

} // namespace tessaly
