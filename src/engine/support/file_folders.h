#pragma once

#include <QString>

// Where a dialog that asks for a file starts. Each kind of file remembers the folder in which the user last
// chose one, for as long as the program runs.

namespace tessaly {

enum class FileKind { PrintFile, Export, Picture };

/// A name with a folder stays as it is. A bare name, or none, goes into the folder last used for the kind,
/// or else into `home`, such as the report's folder, when that is given.
QString ProposedPath(FileKind kind, const QString& name, const QString& home);

/// Remembers the folder of a chosen file for the next dialog of its kind. An empty path is a cancel.
void NoteChosenFile(FileKind kind, const QString& path);

} // namespace tessaly
