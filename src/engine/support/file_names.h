#pragma once

#include <QString>

// The parts of a file name, trimmed and in upper case, for showing and comparing. Both "\" and "/" separate.
// A path that is to be opened or stored must keep its case: split that with platform/os/paths.h.
// The examples are for " c:\Data\Report.Html ".

namespace tessaly {

/// "C:"; empty unless one letter stands before the first colon.
QString ParseDrive(const QString& fileName);

/// "\DATA\"
QString ParsePath(const QString& fileName);

/// "C:\DATA\"
QString ParseFilePath(const QString& fileName);

/// "REPORT"
QString ParseWoExt(const QString& fileName);

/// ".HTM": at most four characters.
QString ParseExt(const QString& fileName);

/// "REPORT.HTM"
QString ParseName(const QString& fileName);

/// "C:\DATA\REPORT"
QString ParseAllWoExt(const QString& fileName);

} // namespace tessaly
