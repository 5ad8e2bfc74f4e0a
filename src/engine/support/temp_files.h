#pragma once

#include <QString>

namespace tessaly {

/// The directory of the setting `TempPath`, else the system's, ending in a separator.
QString TsGetTempPath();

/// Creates an empty file of a new name and answers its path, or an empty text when that fails.
/// Without a directory it goes to this user's private "Ts2" under `TsGetTempPath` and is removed at exit.
QString TsGetTempFileName(const QString& directory = {}, const QString& prefix = {});

/// A new name in the private directory with the extension, given with or without its dot. The file is not
/// made. It is removed at exit, along with its namesakes of other extensions, such as a table's memo file.
/// Raises an error when there is no directory for it.
QString TempFile(const QString& extension);

/// Whether this process handed out the name as that of a temporary file.
bool IsTempFile(const QString& fileName);

/// Removes all temporary files. Runs by itself when the library is unloaded.
void TempKiller();

} // namespace tessaly
