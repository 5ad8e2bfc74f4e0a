#pragma once

#include "api/tessaly.h"

#include <QString>

#include <memory>
#include <optional>

namespace tessaly::host {

/// The user's own configuration folder for this program, ending in a separator. It need not exist.
QString UserDirectory();

/// The settings stay beside the program, unless there are none and none could be saved there, as in an
/// installation for all users. Then they go to the user's folder.
void ChooseWorkingDirectory();

/// Applies the settings that the library stores but leaves to its host: century, epoch, collation, deleted
/// records and the code page of tables.
void InitEnvironment();

/// The SQL login that the environment gives.
std::optional<QString> SqlUser();
std::optional<QString> SqlPassword();

/// Reads a report to be run, with the SQL login that the environment gives. Null after the user has been told
/// why not.
std::unique_ptr<TsReport> LoadReport(const QString& file, const QString& dataPath);

/// The report's title, or else the name of its file.
QString NameOf(const TsReport& report);

} // namespace tessaly::host
