#pragma once

#include "api/tessaly.h"

#include <QString>

#include <memory>

namespace tessaly::host {

/// Applies the settings that the library stores but leaves to its host: century, epoch, collation, deleted
/// records and the code page of tables.
void InitEnvironment();

/// Reads a report to be run, with the SQL login that the environment gives. Null after the user has been told
/// why not.
std::unique_ptr<TsReport> LoadReport(const QString& file, const QString& dataPath);

/// The report's title, or else the name of its file.
QString NameOf(const TsReport& report);

} // namespace tessaly::host
