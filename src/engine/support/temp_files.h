#pragma once

#include <QString>

namespace tessaly {

/// The directory of the setting `TempPath`, else the system's, ending in a separator.
QString TsGetTempPath();

/// This process's own folder under `TsGetTempPath`, ending in a separator; empty when none can be made.
QString TempFolder();

/// Creates an empty file of a new name and answers its path, or an empty text when that fails.
/// Without a directory it goes to this process's own folder under `TsGetTempPath` and is removed at exit.
QString TsGetTempFileName(const QString& directory = {}, const QString& prefix = {});

/// A new name in upper case in this process's folder with the extension, given with or without its dot.
/// The file is not made. It is removed at exit, along with its namesakes of other extensions, such as a
/// table's memo file. Raises an error when there is no directory for it.
QString TempFile(const QString& extension);

/// Whether this process handed out the name as that of a temporary file.
bool IsTempFile(const QString& fileName);

/// Start-up: removes what processes of this user that were killed left in the temporary directory.
/// Answers how many of their folders went.
int TempInit();

/// Removes all temporary files. Runs by itself when the library is unloaded.
void TempKiller();

/// The same, fit for a signal handler: it neither locks nor allocates.
void TempKillerNow();

} // namespace tessaly
