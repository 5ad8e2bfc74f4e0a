#pragma once

#include "api/tessaly.h"

#include <QString>

#include <vector>

// The reports that the user has worked on lately. They are kept in the user's configuration folder.

namespace tessaly::host {

/// Those that still exist, the latest first, with captions for a menu.
std::vector<QuickFile> RecentFiles();

void NoteRecentFile(const QString& file);

} // namespace tessaly::host
