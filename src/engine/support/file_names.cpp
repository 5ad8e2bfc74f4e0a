/*
 * Cuts a file name into upper-case parts: whatever precedes the last colon is dropped, and the
 * path helpers split the rest. The composite functions only join the results of the simpler ones.
 */
#include "engine/support/file_names.h"

#include "platform/os/paths.h"

namespace tessaly {
namespace {

constexpr qsizetype longestExtension = 4;

QString AfterLastColon(const QString& fileName)
{
    // Section -1 is the last field, which is the whole name when it has no colon.
    return fileName.trimmed().toUpper().section(u':', -1);
}

} // namespace

QString ParseDrive(const QString& fileName)
{
    const QString name = fileName.trimmed();
    return name.indexOf(u':') == 1 && name[0].isLetter() ? name.left(2).toUpper() : QString();
}

QString ParsePath(const QString& fileName)
{
    return DirectoryOf(AfterLastColon(fileName));
}

QString ParseFilePath(const QString& fileName)
{
    return ParseDrive(fileName) + ParsePath(fileName);
}

QString ParseWoExt(const QString& fileName)
{
    return WithExtension(FileNameOf(AfterLastColon(fileName)), {});
}

QString ParseExt(const QString& fileName)
{
    return ExtensionOf(AfterLastColon(fileName)).left(longestExtension);
}

QString ParseName(const QString& fileName)
{
    return ParseWoExt(fileName) + ParseExt(fileName);
}

QString ParseAllWoExt(const QString& fileName)
{
    return ParseFilePath(fileName) + ParseWoExt(fileName);
}

} // namespace tessaly
