#include "platform/dbf/file_error.h"

#include "platform/os/paths.h"
#include "platform/runtime/error.h"

#include <cerrno>

#include <sys/stat.h>

namespace tessaly {
namespace {

/// What stands at the path when it is not a file to read; nothing when that is not the reason.
QString KindAt(const QString& file)
{
    struct stat status {};
    if (::stat(EncodeFileName(file).constData(), &status) != 0)
        return {};
    if (S_ISDIR(status.st_mode))
        return "a folder";
    if (S_ISFIFO(status.st_mode))
        return "a pipe";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return "a device";
    if (S_ISSOCK(status.st_mode))
        return "a socket";
    return {};
}

} // namespace

void RaiseFileError(const QString& file, const QString& complaint)
{
    Error error(QString("The file \"%1\" %2.").arg(file, complaint));
    error.SubSystem = "DBF";
    error.FileName = file;
    throw error;
}

void RaiseNotOpened(const QString& file, int cause)
{
    if (const QString kind = KindAt(file); !kind.isEmpty())
        RaiseFileError(file, "is " + kind + ", not a file that can be read");
    if (cause == ELOOP)
        RaiseFileError(file, "is a link that leads round in a circle or through too many others");
    if (cause == ENOENT || cause == ENOTDIR || cause == 0)
        RaiseFileError(file, "was not found");
    RaiseFileError(file, "can't be opened: " + qt_error_string(cause));
}

void RaiseDamaged(const QString& file, const QString& reason)
{
    RaiseFileError(file, "is damaged or of another kind: " + reason);
}

} // namespace tessaly
