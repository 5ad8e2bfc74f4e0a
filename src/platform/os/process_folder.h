#pragma once

#include <QString>

namespace tessaly {

/// Folders for the temporary files of one process, in a parent folder that other users may share.
///
/// Each is made under a new name that begins with the stem and the process's number, can be entered by this
/// user only, and is held for as long as the process lives. Since no other user can take or plant it, nobody
/// can stop a run by making a file or a link of that name first. What a process left when it was killed is
/// recognised by its folder: it is this user's and no living process holds it.

/// A new folder in `parent`, ending in a separator; empty when none can be made there.
QString MakeProcessFolder(const QString& parent, const QString& stem);

/// Whether this process made the folder and it is still there under its name, not moved away or taken
/// over by another folder or a link of that name. A child that `fork` made has none yet.
bool HoldsProcessFolder(const QString& folder);

/// Empties a folder of this process that is no longer held under its name, wherever it went, and forgets it.
void LetGoOfProcessFolder(const QString& folder);

/// Removes the folders in `parent` that were made with the stem by processes of this user that have ended.
/// Answers how many went.
int RemoveAbandonedFolders(const QString& parent, const QString& stem);

/// Empties and removes every folder that this process made, and lets go of them. Fit for a signal handler:
/// it neither locks nor allocates.
void RemoveProcessFoldersNow();

} // namespace tessaly
