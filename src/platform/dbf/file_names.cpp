/*
 * Builds local paths from file names with the shared path helpers, and compares or shortens names.
 */
#include "platform/dbf/file_names.h"

#include "platform/os/paths.h"

#include <QFileInfo>

namespace tessaly {

QString ResolveFile(const QString& file, const QString& defaultExtension)
{
    const QString name = file.trimmed();
    return ResolvePath(ExtensionOf(name).isEmpty() ? name + defaultExtension : name);
}

QString FindCompanion(const QString& table, const QString& extension)
{
    return ResolvePath(WithExtension(table, extension));
}

bool IsSameFile(const QString& a, const QString& b)
{
    // Compares absolute paths as text, so a symbolic link and its target count as two files.
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

QString BaseName(const QString& file)
{
    return WithExtension(FileNameOf(file), {}).toUpper();
}

} // namespace tessaly
