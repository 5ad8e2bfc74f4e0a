/*
 * Derives both kinds of path from the folder of the running executable, so the current directory
 * plays no part.
 */
#include "harness/locations.h"

#include <QCoreApplication>
#include <QDir>

namespace tessaly::test {

QString SourcePath(const QString& relative)
{
    return BuildPath(BUILD_TO_SOURCE + relative);
}

QString BuildPath(const QString& relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + relative);
}

} // namespace tessaly::test
