#pragma once

#include <QString>

namespace tessaly {

/// Raises an error that reads: The file "`file`" `complaint`.
[[noreturn]] void RaiseFileError(const QString& file, const QString& complaint);

/// Raises an error for a table, memo or index file that cannot be opened, saying what is there in its place:
/// nothing, a folder, a pipe, a device, a socket or links without end. `cause` is the system's code.
[[noreturn]] void RaiseNotOpened(const QString& file, int cause);

/// Raises an error for a file whose content breaks its format; `reason` says how.
[[noreturn]] void RaiseDamaged(const QString& file, const QString& reason);

} // namespace tessaly
