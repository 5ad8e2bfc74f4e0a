#include "platform/os/file_attributes.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace tessaly {
namespace {

/// What `read` fills, grown until it fits: a list or a value may grow between asking its size and reading it.
template <class Read>
std::optional<QByteArray> ReadGrowing(Read read)
{
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray bytes(size, '\0');
        const ssize_t filled = size > 0 ? read(bytes.data(), bytes.size()) : 0;
        if (filled >= 0) {
            bytes.truncate(filled);
            return bytes;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

/// The names of the file's extended attributes; none where its file system has none.
std::optional<QList<QByteArray>> AttributeNames(int file)
{
    const auto list = ReadGrowing([file](char* names, size_t size) { return flistxattr(file, names, size); });
    if (!list)
        return errno == ENOTSUP ? std::optional(QList<QByteArray>()) : std::nullopt;
    QList<QByteArray> names = list->split('\0');
    names.removeAll(QByteArray());
    return names;
}

bool CopyExtendedAttributes(int original, int copy)
{
    const auto names = AttributeNames(original);
    const auto present = AttributeNames(copy);
    if (!names || !present)
        return false;
    // Such as an access list that the new file took from its folder.
    for (const QByteArray& name : *present) {
        if (!names->contains(name) && fremovexattr(copy, name.constData()) != 0)
            return false;
    }
    return std::ranges::all_of(*names, [&](const QByteArray& name) {
        const auto value = ReadGrowing(
            [&](char* bytes, size_t size) { return fgetxattr(original, name.constData(), bytes, size); });
        return value && fsetxattr(copy, name.constData(), value->constData(), value->size(), 0) == 0;
    });
}

} // namespace

bool CopyAttributes(int original, int copy)
{
    struct stat from {};
    if (fstat(original, &from) != 0)
        return false;
    // Only the superuser may give a file away; for anyone else a group of theirs may stay. Changing the owner
    // clears some permissions, and the access list carries the others, so these are set last.
    if (from.st_uid != geteuid() || from.st_gid != getegid()) {
        if (fchown(copy, from.st_uid, from.st_gid) != 0 && errno == EPERM)
            (void)!fchown(copy, static_cast<uid_t>(-1), from.st_gid);
    }
    const bool attributes = CopyExtendedAttributes(original, copy);
    struct stat to {};
    return fchmod(copy, from.st_mode & 07777) == 0 && attributes && fstat(copy, &to) == 0 &&
           to.st_uid == from.st_uid && to.st_gid == from.st_gid &&
           (to.st_mode & 07777) == (from.st_mode & 07777);
}

} // namespace tessaly
