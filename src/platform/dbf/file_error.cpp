#include "platform/dbf/file_error.h"

#include "platform/runtime/error.h"

namespace tessaly {

void RaiseFileError(const QString& file, const QString& complaint)
{
    Error error(QString("The file \"%1\" %2.").arg(file, complaint));
    error.SubSystem = "DBF";
    error.FileName = file;
    throw error;
}

void RaiseDamaged(const QString& file, const QString& reason)
{
    RaiseFileError(file, "is damaged or of another kind: " + reason);
}

} // namespace tessaly
