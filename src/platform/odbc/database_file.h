#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaly {

/// The file in which a driver keeps the database that it states by this name, by its absolute path: the name
/// itself, or the path of a `file:` URI, where that leads to a file that this process holds open. A server's
/// database, whose name may happen to be that of some file in the current folder, has none.
std::optional<QString> DatabaseFileOf(const QByteArray& databaseName);

/// The file in which a driver that keeps each database in one file, as SQLite's does, would keep the data
/// source's, by its absolute path and whether it exists or not; nothing for a server's database or one that
/// is kept in memory.
std::optional<QString> DatabaseFileNamedFor(const QString& dataSource);

/// The files that such a driver keeps beside a database while it is in use: its journal, its log of writes
/// ahead and that log's index. They are read with the database.
QStringList DatabaseCompanions(const QString& databaseFile);

} // namespace tessaly
