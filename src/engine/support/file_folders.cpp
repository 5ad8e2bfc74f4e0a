/*
 * Proposes where a file dialog starts, from a table of folders that NoteChosenFile fills and
 * ProposedPath reads.
 */
#include "engine/support/file_folders.h"

#include "platform/os/paths.h"

#include <array>

namespace tessaly {
namespace {

// The value of a FileKind is the index, so a further kind needs a larger array.
std::array<QString, 3>& LastFolders()
{
    static std::array<QString, 3> folders;
    return folders;
}

} // namespace

QString ProposedPath(FileKind kind, const QString& name, const QString& home)
{
    if (!DirectoryOf(name).isEmpty())
        return name;
    const QString& last = LastFolders()[static_cast<std::size_t>(kind)];
    return WithSeparator(last.isEmpty() ? home : last) + name;
}

void NoteChosenFile(FileKind kind, const QString& path)
{
    if (!path.isEmpty() && !DirectoryOf(path).isEmpty())
        LastFolders()[static_cast<std::size_t>(kind)] = DirectoryOf(path);
}

} // namespace tessaly
