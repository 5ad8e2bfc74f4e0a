#include "platform/os/output_target.h"

#include <cerrno>
#include <climits>
#include <deque>
#include <utility>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace tessaly {
namespace {

/// As many as the system follows in one name.
constexpr int mostLinks = 40;

int OpenFolder(int folder, const char* name)
{
    return openat(folder, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

/// Puts the parts of a name in front of those still to walk. A name that ends in a separator names a
/// folder, which its last part "." keeps in mind.
void PutInFront(const QByteArray& path, std::deque<QByteArray>& rest)
{
    if (path.endsWith('/'))
        rest.emplace_front(".");
    const QList<QByteArray> parts = path.split('/');
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        if (!part->isEmpty())
            rest.push_front(*part);
    }
}

/// Whether the system's protection of links in shared folders lets this process follow the link.
bool MayFollow(int folder, const struct stat& link)
{
    constexpr mode_t shared = S_ISVTX | S_IWOTH;
    struct stat holder {};
    if (fstat(folder, &holder) != 0)
        return false;
    return (holder.st_mode & shared) != shared || link.st_uid == holder.st_uid || link.st_uid == geteuid();
}

bool InProcesses(int folder)
{
    struct statfs system {};
    return fstatfs(folder, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

std::optional<QByteArray> LinkText(int folder, const QByteArray& name)
{
    QByteArray text(PATH_MAX, '\0');
    const ssize_t size = readlinkat(folder, name.constData(), text.data(), text.size());
    if (size < 0 || size == text.size())
        return std::nullopt;
    text.truncate(size);
    return text;
}

/// The descriptor of this process that the entry of /proc stands for, where the open folder is the one that
/// lists them: that of another process names a file of its own, which is written as any other.
std::optional<int> OwnDescriptor(int folder, const QByteArray& name)
{
    bool number = false;
    const int descriptor = name.toInt(&number);
    if (!number || descriptor < 0 || QByteArray::number(descriptor) != name)
        return std::nullopt;
    const int own = open("/proc/self/fd", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat listing {};
    struct stat ours {};
    const bool same = own >= 0 && fstat(folder, &listing) == 0 && fstat(own, &ours) == 0 &&
                      listing.st_dev == ours.st_dev && listing.st_ino == ours.st_ino;
    if (own >= 0)
        close(own);
    return same && fcntl(descriptor, F_GETFD) != -1 ? std::optional(descriptor) : std::nullopt;
}

} // namespace

OutputTarget::OutputTarget(const QByteArray& path)
{
    Walk(path);
}

OutputTarget::OutputTarget(OutputTarget&& other) noexcept
    : folder_(std::exchange(other.folder_, -1)),
      error_(other.error_),
      name_(std::move(other.name_)),
      refusedLink_(std::move(other.refusedLink_)),
      systemLink_(other.systemLink_),
      descriptor_(other.descriptor_)
{
}

OutputTarget& OutputTarget::operator=(OutputTarget&& other) noexcept
{
    std::swap(folder_, other.folder_);
    error_ = other.error_;
    name_ = std::move(other.name_);
    refusedLink_ = std::move(other.refusedLink_);
    systemLink_ = other.systemLink_;
    descriptor_ = other.descriptor_;
    return *this;
}

OutputTarget::~OutputTarget()
{
    if (folder_ >= 0)
        close(folder_);
}

void OutputTarget::Walk(const QByteArray& path)
{
    if (path.isEmpty() || path.contains('\0')) {
        Fail(ENOENT);
        return;
    }
    std::deque<QByteArray> rest;
    PutInFront(path, rest);
    QByteArray shown = path.startsWith('/') ? "/" : "";
    folder_ = OpenFolder(AT_FDCWD, path.startsWith('/') ? "/" : ".");
    // A file of /proc that it names as it was, such as one since removed, must be the one that it leads to.
    std::optional<std::pair<dev_t, ino_t>> expected;
    int links = 0;
    while (folder_ >= 0 && !rest.empty()) {
        const QByteArray part = rest.front();
        rest.pop_front();
        const bool last = rest.empty();
        name_ = part;
        if (part == "." || part == "..") {
            if (last) {
                Fail(EISDIR);
                return;
            }
            if (part == "..") {
                const int up = OpenFolder(folder_, "..");
                close(folder_);
                folder_ = up;
                shown += "../";
            }
            continue;
        }
        struct stat entry {};
        if (fstatat(folder_, part.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && last)
                break; // a new file
            Fail(errno);
            return;
        }
        if (!S_ISLNK(entry.st_mode)) {
            if (last)
                break;
            if (!S_ISDIR(entry.st_mode)) {
                Fail(ENOTDIR);
                return;
            }
            const int inner = OpenFolder(folder_, part.constData());
            close(folder_);
            folder_ = inner;
            shown += part + '/';
            continue;
        }
        if (!MayFollow(folder_, entry)) {
            refusedLink_ = shown + part;
            Fail(EACCES);
            return;
        }
        if (++links > mostLinks) {
            Fail(ELOOP);
            return;
        }
        const std::optional<QByteArray> text = LinkText(folder_, part);
        if (!text && errno == EINVAL) {
            // No longer a link: its name has gone to another file since, which is looked at afresh.
            rest.push_front(part);
            continue;
        }
        if (!text || text->isEmpty()) {
            Fail(text ? ENOENT : errno);
            return;
        }
        if (InProcesses(folder_)) {
            if (last && (descriptor_ = OwnDescriptor(folder_, part))) {
                systemLink_ = true;
                return;
            }
            struct stat object {};
            if (fstatat(folder_, part.constData(), &object, 0) != 0) {
                Fail(errno);
                return;
            }
            if (last && !text->startsWith('/')) {
                // A pipe, a socket or an open folder: only the system knows where it leads.
                systemLink_ = !S_ISDIR(object.st_mode);
                if (!systemLink_)
                    Fail(EISDIR);
                return;
            }
            if (!last) {
                // Only the system knows which folder it is: its text names it as another process, in a
                // file system of its own or below another root, sees it.
                const int inner = openat(folder_, part.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
                close(folder_);
                folder_ = inner;
                shown += part + '/';
                continue;
            }
            if (S_ISREG(object.st_mode))
                expected = std::pair(object.st_dev, object.st_ino);
        }
        PutInFront(*text, rest);
        if (text->startsWith('/')) {
            close(folder_);
            folder_ = OpenFolder(AT_FDCWD, "/");
            shown = "/";
        }
    }
    if (folder_ < 0) {
        Fail(errno);
        return;
    }
    if (expected) {
        const auto status = Status();
        if (!status || std::pair(status->st_dev, status->st_ino) != *expected)
            Fail(ENOENT);
    }
}

bool OutputTarget::Fail(int code)
{
    error_ = code != 0 ? code : EIO;
    if (folder_ >= 0)
        close(folder_);
    folder_ = -1;
    return false;
}

std::optional<struct stat> OutputTarget::Status() const
{
    struct stat status {};
    if (!Resolved() ||
        fstatat(folder_, name_.constData(), &status, systemLink_ ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

} // namespace tessaly
