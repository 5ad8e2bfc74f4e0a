#pragma once

#include <QString>

namespace tessaly::bench {

/// The file of a benchmark report such as "list".
QString ReportFile(const QString& name);

/// A data folder for those reports whose table has this many rows. It is made once, and removed at exit.
QString DataFolder(int rows);

} // namespace tessaly::bench
