#pragma once

#include <QString>

namespace tessaly {

/// Raises an error that reads: The file "`file`" `complaint`.
[[noreturn]] void RaiseFileError(const QString& file, const QString& complaint);

/// Raises an error for a file whose content breaks its format; `reason` says how.
[[noreturn]] void RaiseDamaged(const QString& file, const QString& reason);

} // namespace tessaly
