#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tessaly {

/// The installer library of the driver manager, loaded once for the whole process; null where it is missing.
void* InstallerLibrary();

/// The files in which the driver manager looks for data sources and drivers, found as it finds them (the
/// user's and the system's, after the variables that move them), whether they exist or not.
QStringList OdbcSettingsFiles();

/// A setting of the data source as the driver manager reads it, the user's before the system's; empty when it
/// has none.
QByteArray DataSourceSetting(const QString& dataSource, const char* key);

/// The file name of the driver's library that serves the data source, without its folder; empty when the
/// data source names none.
QString DriverLibraryOf(const QString& dataSource);

} // namespace tessaly
