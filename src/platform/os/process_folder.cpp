#include "platform/os/process_folder.h"

#include "platform/os/paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tessaly {
namespace {

/// A folder that this process holds. The slots are plain memory, so that a signal handler can read them.
struct Held {
    volatile std::sig_atomic_t inUse = 0;
    pid_t owner = 0; ///< A child made by `fork` leaves its parent's folders alone.
    int descriptor = -1;
    char path[PATH_MAX] = {};
};

/// Enough for a temporary path that the settings change now and then; a folder that has gone gives up its
/// slot.
std::array<Held, 32> held;

/// The folder open for reading, if it is a real folder of this user and not a link to one. A relative name
/// is taken in the folder `at`.
int OpenOwnFolder(int at, const char* name)
{
    const int folder = openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return -1;
    struct stat status {};
    if (fstat(folder, &status) != 0 || status.st_uid != geteuid() || !S_ISDIR(status.st_mode)) {
        close(folder);
        return -1;
    }
    return folder;
}

/// Whether the slot's name still leads to the folder that it holds, and not to one that took its place.
bool StillThere(const Held& slot)
{
    struct stat named {};
    struct stat held {};
    return lstat(slot.path, &named) == 0 && fstat(slot.descriptor, &held) == 0 && S_ISDIR(named.st_mode) &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

bool ProcessHasEnded(const QString& number)
{
    bool valid = false;
    const pid_t process = number.toInt(&valid);
    return valid && process > 0 && process != getpid() && kill(process, 0) != 0 && errno == ESRCH;
}

/// Takes out of a folder what is in it, with nothing but system calls.
void EmptyNow(int folder)
{
    alignas(8) char entries[4096];
    for (bool removed = true; removed;) {
        removed = false;
        lseek(folder, 0, SEEK_SET);
        for (long size; (size = syscall(SYS_getdents64, folder, entries, sizeof entries)) > 0;) {
            for (long at = 0; at < size;) {
                // The layout of a directory entry that the system hands out.
                struct Entry {
                    ino64_t inode;
                    off64_t next;
                    unsigned short length;
                    unsigned char type;
                    char name[1];
                };
                const auto* entry = reinterpret_cast<const Entry*>(entries + at);
                at += entry->length;
                if (std::strcmp(entry->name, ".") == 0 || std::strcmp(entry->name, "..") == 0)
                    continue;
                if (unlinkat(folder, entry->name, 0) == 0 || unlinkat(folder, entry->name, AT_REMOVEDIR) == 0)
                    removed = true;
            }
        }
    }
}

/// A slot that is not in use; failing that, one whose folder has gone from its name, which is let go of.
Held* FreeSlot()
{
    for (Held& slot : held) {
        if (!slot.inUse)
            return &slot;
    }
    for (Held& slot : held) {
        if (slot.owner == getpid() && !StillThere(slot)) {
            slot.inUse = 0;
            EmptyNow(slot.descriptor);
            close(slot.descriptor);
            return &slot;
        }
    }
    return nullptr;
}

} // namespace

QString MakeProcessFolder(const QString& parent, const QString& stem)
{
    Held* slot = FreeSlot();
    if (!slot)
        return {};

    QByteArray name =
        QFile::encodeName(QDir::cleanPath(parent) + u'/' + stem + QString("-%1-XXXXXX").arg(getpid()));
    if (name.size() >= qsizetype{sizeof slot->path} || !mkdtemp(name.data()))
        return {};
    const int folder = OpenOwnFolder(AT_FDCWD, name.constData());
    struct stat status {};
    if (folder < 0 || fstat(folder, &status) != 0 || (status.st_mode & ACCESSPERMS) != S_IRWXU ||
        flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if (folder >= 0)
            close(folder);
        rmdir(name.constData());
        return {};
    }

    slot->owner = getpid();
    slot->descriptor = folder;
    std::memcpy(slot->path, name.constData(), name.size() + 1);
    slot->inUse = 1;
    return WithSeparator(QFile::decodeName(name));
}

bool HoldsProcessFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(QDir::cleanPath(folder));
    for (const Held& slot : held) {
        if (slot.inUse && slot.owner == getpid() && name == slot.path)
            return StillThere(slot);
    }
    return false;
}

void LetGoOfProcessFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(QDir::cleanPath(folder));
    for (Held& slot : held) {
        if (slot.inUse && slot.owner == getpid() && name == slot.path && !StillThere(slot)) {
            slot.inUse = 0;
            EmptyNow(slot.descriptor);
            close(slot.descriptor);
        }
    }
}

int RemoveAbandonedFolders(const QString& parent, const QString& stem)
{
    const QRegularExpression pattern("^" + QRegularExpression::escape(stem) + "-([0-9]+)-[A-Za-z0-9]{6}$");
    // Each folder is taken by what was opened, never again by its name, which another user may have
    // given to something else in the meantime.
    const int shared = open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (shared < 0)
        return 0;
    int removed = 0;
    for (const QString& name : QDir(parent).entryList(QDir::Dirs | QDir::Hidden | QDir::System)) {
        const auto match = pattern.match(name);
        if (!match.hasMatch() || !ProcessHasEnded(match.captured(1)))
            continue;
        // A folder that its process still holds is never taken, even if that process counts in another way.
        const QByteArray entry = QFile::encodeName(name);
        const int folder = OpenOwnFolder(shared, entry.constData());
        if (folder < 0)
            continue;
        if (flock(folder, LOCK_EX | LOCK_NB) == 0) {
            EmptyNow(folder);
            removed += unlinkat(shared, entry.constData(), AT_REMOVEDIR) == 0;
        }
        close(folder);
    }
    close(shared);
    return removed;
}

void RemoveProcessFoldersNow()
{
    const pid_t self = getpid();
    for (Held& slot : held) {
        if (!slot.inUse || slot.owner != self)
            continue;
        slot.inUse = 0;
        EmptyNow(slot.descriptor);
        if (StillThere(slot))
            rmdir(slot.path);
        close(slot.descriptor);
    }
}

} // namespace tessaly
