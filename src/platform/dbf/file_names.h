#pragma once

#include <QString>

namespace tessaly {

/// The local path of a file whose extension may have been left off.
QString ResolveFile(const QString& file, const QString& defaultExtension);

/// The local path of the file beside a table that has its base name and this extension.
QString FindCompanion(const QString& table, const QString& extension);

/// Whether two local paths name one file, which need not exist, without regard to case.
bool IsSameFile(const QString& a, const QString& b);

/// The file's name without folder and extension, in upper case: the default for aliases and tags.
QString BaseName(const QString& file);

} // namespace tessaly
