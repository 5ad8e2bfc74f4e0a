#include "platform/dbf/file_error.h"

#include "platform/os/paths.h"
#include "platform/runtime/error.h"

#include <cerrno>

namespace tessaly {

void RaiseFileError(const QString& file, const QString& complaint)
{
    Error error(QString("The file \"%1\" %2.").arg(file, complaint));
    error.SubSystem = "DBF";
    error.FileName = file;
    throw error;
}

void RaiseNotOpened(const QString& file, int cause)
{
    if (const QString kind = NonFileAt(file); !kind.isEmpty())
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
