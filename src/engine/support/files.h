#pragma once

#include "platform/os/safe_file.h"

#include <QFile>
#include <QString>

#include <memory>

class QWidget;

namespace tessaly {

/// What a report file of the current version starts with.
inline constexpr char reportSignature[] = "TSW_V02.001_RPT_FILE";
inline constexpr int reportSignatureSize = sizeof reportSignature - 1;

/// Opens a report file, trying again for a little over a second. Null after telling the user why not.
std::unique_ptr<QFile> OpenReportFile(const QString& fileName,
                                      QIODevice::OpenMode mode = QIODevice::ReadOnly);

/// Starts a report file, trying again likewise; an existing one stays until the new one is committed. It goes
/// over no file that `inputs` knows, which is told to the user as a save over what reports read, in a box
/// that `owner` owns. Null after telling the user why not.
std::unique_ptr<SafeFile> CreateReportFile(const QString& fileName,
                                           SafeFile::NameMatch match = SafeFile::NameMatch::AnyCase,
                                           SafeFile::InputCheck inputs = {}, QWidget* owner = nullptr);

/// Whether the file starts with the signature of any version. Tells the user when not.
bool ValidReportFile(const QString& fileName);

/// False for an empty name and when the file cannot be deleted.
bool tsDeleteFile(const QString& fileName);

/// Whether both are given and together name a directory.
bool ValidDir(const QString& drive, const QString& directory);

/// Pauses without handling events.
void WaitFor(double seconds);

} // namespace tessaly
