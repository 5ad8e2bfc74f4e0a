#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessaly {

/// The file in which a driver keeps the database that it states by this name, by its absolute path: the name
/// itself, or the path of a `file:` URI, where that leads to a file that this process holds open. A server's
/// database, whose name may happen to be that of some file in the current folder, has none.
std::optional<QString> DatabaseFileOf(const QByteArray& databaseName);

} // namespace tessaly
