#include "platform/os/safe_file.h"

#include "platform/os/file_identity.h"
#include "platform/os/output_target.h"
#include "platform/os/paths.h"
#include "platform/os/pieces.h"

#include <QFile>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly {
namespace {

/// Keeps the system's reason for the first write that failed. Qt loses it when a write stops part of the
/// way, which is how a disk fills up, and later calls overwrite it long before anyone asks.
template <class File>
class ExplainedFile : public File, public SafeFile::Cause {
public:
    using File::File;

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        errno = 0;
        const qint64 written = File::writeData(data, size);
        if (written != size || this->error() != QFileDevice::NoError)
            Note(errno);
        return written;
    }
};

/// The process's mask of permissions for new files, read where it can be without changing it.
mode_t CurrentMask()
{
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool read = false;
                const int mask = line.mid(6).trimmed().toInt(&read, 8);
                if (read)
                    return static_cast<mode_t>(mask);
            }
        }
    }
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

} // namespace

/// A new file beside the one that it replaces, for which the system's calls take the name as its bytes, so
/// that names which are no UTF-8 are replaced too. Like `QSaveFile` it replaces what a link leads to rather
/// than the link, keeps the permissions and, where it may, the owner and the group, and leaves alone a file
/// that may not be written. Where the file system allows, the new file has no name until it is whole, and
/// then only for as long as it takes to move it into place; elsewhere only its writer may open it until
/// then. Its writer holds a lock on it all the while, by which the next save tells what a killed writer
/// left. A device or a pipe is written as it is.
class SafeFile::Replacement : public ExplainedFile<QFile> {
public:
    explicit Replacement(const QString& target) : path_(EncodeFileName(target)) {}
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement() override { Release(); }

    /// Finds where the output goes; another attempt starts afresh.
    bool Resolve()
    {
        Release();
        target_ = OutputTarget(path_);
        if (!target_.Resolved())
            return Fail(target_.Error());
        existing_ = target_.Status();
        return true;
    }

    /// The file that the output would replace, as it is now.
    std::optional<FileIdentity> TargetIdentity() const
    {
        const auto status = target_.Status();
        if (!status)
            return std::nullopt;
        return FileIdentity{static_cast<std::uint64_t>(status->st_dev),
                            static_cast<std::uint64_t>(status->st_ino)};
    }

    const QByteArray& RefusedLink() const { return target_.RefusedLink(); }

    /// Says so when the folder refused the new file, which a file that may be written does not tell.
    QString FolderRefusal() const
    {
        if (!folderRefused_)
            return {};
        const QString reason = " (" + qt_error_string(code) + ')';
        return existing_
                   ? "its folder refuses the new file that is to replace it, though the file itself may "
                     "be written" +
                         reason
                   : "its folder refuses new files" + reason;
    }

    bool Begin()
    {
        const int folder = target_.Folder();
        const char* name = target_.Name().constData();
        if (existing_ && !S_ISREG(existing_->st_mode)) {
            handle_ = openat(folder, name,
                             O_WRONLY | O_CLOEXEC | O_NOCTTY | (target_.IsSystemLink() ? 0 : O_NOFOLLOW));
            if (handle_ < 0)
                return Fail();
        } else {
            longestName_ = LongestName(folder);
            RemoveDeadPieces(folder, target_.Name(), longestName_);
            if (existing_ && faccessat(folder, name, W_OK, 0) != 0)
                return Fail();
            // Naming an unnamed file later takes its entry in /proc.
            handle_ = openat(folder, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
            if (handle_ >= 0 && access(UnnamedPath().constData(), F_OK) != 0) {
                ::close(handle_);
                handle_ = -1;
            }
            if (handle_ >= 0 ? !Lock(handle_) : !CreatePiece()) {
                folderRefused_ = errno == EACCES || errno == EPERM;
                return Fail();
            }
        }
        return open(handle_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) || Fail(EIO);
    }

    /// Makes the content durable, then puts it under the target's name.
    bool Finish()
    {
        if (handle_ < 0 || !flush())
            return false;
        if (existing_ && !S_ISREG(existing_->st_mode))
            return true;
        if (fsync(handle_) != 0)
            return Fail();
        TakeOver();
        const int folder = target_.Folder();
        for (int piece = 0; piece_.isEmpty() && piece < pieceTries; ++piece) {
            const QByteArray named = PieceName(target_.Name(), piece, longestName_);
            if (linkat(AT_FDCWD, UnnamedPath().constData(), folder, named.constData(), AT_SYMLINK_FOLLOW) ==
                0)
                piece_ = named;
            else if (errno != EEXIST)
                return Fail();
        }
        if (piece_.isEmpty())
            return Fail(EEXIST);
        // Moved by name, which must still be this file's.
        if (!SameFile(folder, piece_, handle_)) {
            piece_.clear();
            return Fail(ENOENT);
        }
        if (renameat(folder, piece_.constData(), folder, target_.Name().constData()) != 0)
            return Fail();
        piece_.clear();
        Release();
        return true;
    }

private:
    /// Locks the new file against being taken for a dead one. Where the file system has no locks, no other
    /// save can lock a piece to remove it either, so the file goes unlocked there rather than unwritten.
    static bool Lock(int handle)
    {
        return flock(handle, LOCK_EX) == 0 || errno == ENOLCK || errno == EOPNOTSUPP;
    }

    QByteArray UnnamedPath() const { return "/proc/self/fd/" + QByteArray::number(handle_); }

    bool Fail(int cause = errno)
    {
        Note(cause);
        return false;
    }

    /// A named new file, which nobody else may open, locked before another save could take it for dead.
    bool CreatePiece()
    {
        const int folder = target_.Folder();
        for (int piece = 0; piece < pieceTries; ++piece) {
            const QByteArray named = PieceName(target_.Name(), piece, longestName_);
            const int handle =
                openat(folder, named.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (handle < 0 && errno == EEXIST)
                continue;
            if (handle < 0)
                return false;
            const bool locked = Lock(handle);
            const int cause = errno;
            if (locked && SameFile(folder, named, handle)) {
                handle_ = handle;
                piece_ = named;
                privatePiece_ = true;
                return true;
            }
            if (!locked && SameFile(folder, named, handle))
                unlinkat(folder, named.constData(), 0);
            ::close(handle);
            if (!locked) {
                errno = cause;
                return false;
            }
        }
        errno = EEXIST;
        return false;
    }

    /// Gives the new file the old one's owner, group and permissions, or those of a new file.
    void TakeOver()
    {
        if (!existing_) {
            if (privatePiece_)
                fchmod(handle_, 0666 & ~CurrentMask());
            return;
        }
        // Only the superuser may give a file away; for anyone else a group of theirs may stay. Changing the
        // owner clears some permissions, so these are set after it.
        if (existing_->st_uid != geteuid() || existing_->st_gid != getegid()) {
            if (fchown(handle_, existing_->st_uid, existing_->st_gid) != 0 && errno == EPERM)
                (void)!fchown(handle_, static_cast<uid_t>(-1), existing_->st_gid);
        }
        fchmod(handle_, existing_->st_mode & 07777);
    }

    /// Removes the new file, unless it has taken the target's name, and lets go of the folder.
    void Release()
    {
        folderRefused_ = false;
        if (isOpen())
            close();
        if (handle_ >= 0 && !piece_.isEmpty() && SameFile(target_.Folder(), piece_, handle_))
            unlinkat(target_.Folder(), piece_.constData(), 0);
        if (handle_ >= 0)
            ::close(handle_);
        handle_ = -1;
        piece_.clear();
        privatePiece_ = false;
        target_ = OutputTarget({});
    }

    QByteArray path_;
    OutputTarget target_{{}};
    std::optional<struct stat> existing_;
    long longestName_ = NAME_MAX;
    QByteArray piece_; ///< the new file's name while it has one
    bool privatePiece_ = false;
    bool folderRefused_ = false;
    int handle_ = -1;
};

void SafeFile::Cause::Note(int code)
{
    if (this->code == 0)
        this->code = code;
}

QString FailureText(const QFileDevice& file)
{
    // Qt has no words for a write that fails part of the way, which is how a disk fills up.
    const int cause = errno;
    const bool unexplained = file.errorString() == QFile().errorString();
    return unexplained && cause != 0 ? qt_error_string(cause) : file.errorString();
}

SafeFile::SafeFile(const QString& path, NameMatch match)
    : target_(match == NameMatch::AnyCase ? ResolvePath(path) : path),
      file_(std::make_unique<Replacement>(target_)),
      guarded_(match == NameMatch::Exact)
{
}

SafeFile::~SafeFile() = default;

QFileDevice& SafeFile::Device()
{
    return *file_;
}

bool SafeFile::GoesOverInput()
{
    if (!guarded_ || !input_.isEmpty())
        return !input_.isEmpty();
    const auto identity = file_->TargetIdentity();
    input_ = identity ? InputAt(*identity).value_or(QString()) : QString();
    return !input_.isEmpty();
}

bool SafeFile::Open()
{
    return file_->Resolve() && !GoesOverInput() && file_->Begin();
}

bool SafeFile::Commit()
{
    if (!file_->isOpen() || file_->error() != QFileDevice::NoError)
        return false;
    // Some inputs, such as pictures, are first read while the output is being made.
    if (GoesOverInput())
        return false;
    errno = 0;
    if (file_->Finish())
        return true;
    file_->Note(errno != 0 ? errno : EIO);
    return false;
}

QString SafeFile::ErrorText() const
{
    if (!input_.isEmpty())
        return "it is the file " + input_ + ", which is being read";
    if (!file_->RefusedLink().isEmpty())
        return "it leads through the link " + DecodeFileName(file_->RefusedLink()) +
               ", which is neither yours nor the folder owner's, in a folder that everyone may write to";
    if (const QString refusal = file_->FolderRefusal(); !refusal.isEmpty())
        return refusal;
    return file_->code != 0 ? qt_error_string(file_->code) : FailureText(*file_);
}

bool ReplaceFile(const QString& path, const QByteArray& content)
{
    SafeFile file(path);
    return file.Open() && file.Device().write(content) == content.size() && file.Commit();
}

} // namespace tessaly
