/*
 * Names, recognises and clears the temporary files through which a save replaces its target.
 * PieceName is deterministic for pieces below pieceCount, so RemoveDeadPieces can rebuild the
 * names an earlier save used and look for exactly those.
 */
#include "platform/os/pieces.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace tessaly {

QByteArray PieceName(const QByteArray& name, int piece, long longestName)
{
    static constexpr char letters[] = "0123456789abcdef";
    static_assert(sizeof letters - 1 == pieceCount);
    QByteArray which(1, letters[piece % pieceCount]);
    if (piece >= pieceCount) {
        constexpr int randomLetters = 6;
        which.clear();
        for (int at = 0; at < randomLetters; ++at)
            which += letters[QRandomGenerator::system()->bounded(pieceCount)];
    }
    const QByteArray mark = ".~tessaly~";
    QByteArray named = '.' + name + mark + which;
    // Sizes are in bytes: with a limit of 255 and a one-letter ending, a name of 243 bytes still
    // fits and one of 244 takes the digest.
    if (named.size() > longestName) {
        constexpr int digestLength = 16;
        named = ".~" + QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(digestLength) +
                mark + which;
    }
    return named;
}

long LongestName(int folder)
{
    struct statfs system {};
    return fstatfs(folder, &system) == 0 && system.f_namelen > 0 ? system.f_namelen : NAME_MAX;
}

bool SameFile(int folder, const QByteArray& name, int handle)
{
    struct stat named {};
    struct stat opened {};
    // A link counts as itself, so one that leads to the open file does not match.
    return fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstat(handle, &opened) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

void RemoveDeadPieces(int folder, const QByteArray& name, long longestName)
{
    for (int piece = 0; piece < pieceCount; ++piece) {
        const QByteArray named = PieceName(name, piece, longestName);
        // Without O_NONBLOCK a pipe of that name would block the open until a writer came.
        const int handle = openat(folder, named.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (handle < 0)
            continue;
        struct stat opened {};
        // The name is compared only once the lock is held, since a writer may have renamed its
        // piece after the open above.
        if (fstat(handle, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_nlink == 1 &&
            opened.st_uid == geteuid() && flock(handle, LOCK_EX | LOCK_NB) == 0 &&
            SameFile(folder, named, handle))
            unlinkat(folder, named.constData(), 0);
        close(handle);
    }
}

} // namespace tessaly
