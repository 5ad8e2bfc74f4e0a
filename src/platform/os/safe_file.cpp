#include "platform/os/safe_file.h"

#include "platform/os/file_attributes.h"
#include "platform/os/file_identity.h"
#include "platform/os/output_target.h"
#include "platform/os/paths.h"
#include "platform/os/pieces.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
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

std::optional<FileIdentity> PlainIdentity(const std::optional<struct stat>& status)
{
    if (!status || !S_ISREG(status->st_mode))
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(status->st_dev),
                        static_cast<std::uint64_t>(status->st_ino)};
}

std::optional<FileIdentity> IdentityOfOpen(int handle)
{
    struct stat status {};
    return fstat(handle, &status) == 0 ? PlainIdentity(status) : std::nullopt;
}

} // namespace

/// A new file beside the one that it replaces, for which the system's calls take the name as its bytes, so
/// that names which are no UTF-8 are replaced too. Like `QSaveFile` it replaces what a link leads to rather
/// than the link, and leaves alone a file that may not be written. What output goes over is opened once and
/// known by its descriptor from then on: whatever takes its name afterwards gets no byte. Where the file
/// system allows, the new file has no name until it is whole, and then only for as long as it takes to move
/// it into place; elsewhere only its writer may open it until then. Its writer holds a lock on it all the
/// while, by which the next save tells what a killed writer left. The replacement keeps the old file's owner,
/// group, permissions and extended attributes; where it could not, or where the old file has other names
/// that would keep the old content, the whole new content is copied into the old file instead, as editors
/// do. A device, a pipe or a descriptor of this process is written as it is.
class SafeFile::Replacement : public ExplainedFile<QFile> {
public:
    explicit Replacement(const QString& target) : path_(EncodeFileName(target)) {}
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement() override { Release(); }

    /// Finds where the output goes and opens what is there; another attempt starts afresh.
    bool Resolve()
    {
        changing_ = false;
        written_.reset();
        for (int attempt = 0; attempt < openTries; ++attempt) {
            Release();
            target_ = OutputTarget(path_);
            if (!target_.Resolved())
                return Fail(target_.Error());
            const std::optional<bool> opened = OpenTarget();
            if (opened)
                return *opened;
        }
        changing_ = true;
        return Fail(EAGAIN);
    }

    /// The file that the output would go over: the one opened, or what now has the name of a new file.
    std::optional<FileIdentity> TargetIdentity() const
    {
        return PlainIdentity(route_ == Route::New ? target_.Status() : existing_);
    }

    const QByteArray& RefusedLink() const { return target_.RefusedLink(); }

    /// The awaited input whose name the output takes, whatever stands there now.
    std::optional<QString> AwaitedInput() const
    {
        struct stat folder {};
        if (target_.Folder() < 0 || fstat(target_.Folder(), &folder) != 0)
            return std::nullopt;
        return AwaitedInputAt(
            {static_cast<std::uint64_t>(folder.st_dev), static_cast<std::uint64_t>(folder.st_ino)},
            target_.Name());
    }

    /// The file that the output has gone into, once it is there.
    const std::optional<FileIdentity>& Written() const { return written_; }

    /// Whether the name went to one file after another while it was being opened.
    bool Changing() const { return changing_; }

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
        if (route_ == Route::Stream)
            return open(targetHandle_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) || Fail(EIO);
        const int folder = target_.Folder();
        longestName_ = LongestName(folder);
        RemoveDeadPieces(folder, target_.Name(), longestName_);
        // Naming an unnamed file later takes its entry in /proc. It is read again to be copied in place.
        handle_ = openat(folder, ".", O_RDWR | O_TMPFILE | O_CLOEXEC, 0666);
        if (handle_ >= 0 && access(UnnamedPath().constData(), F_OK) != 0) {
            ::close(handle_);
            handle_ = -1;
        }
        if (handle_ >= 0 ? !Lock(handle_) : !CreatePiece()) {
            folderRefused_ = errno == EACCES || errno == EPERM;
            return Fail();
        }
        return open(handle_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) || Fail(EIO);
    }

    /// Makes the content durable, then puts it under the target's name or into the old file.
    bool Finish()
    {
        if (!isOpen() || !flush())
            return false;
        if (route_ == Route::Stream) {
            written_ = TargetIdentity();
            return true;
        }
        if (fsync(handle_) != 0)
            return Fail();
        if (route_ == Route::New && privatePiece_)
            fchmod(handle_, 0666 & ~CurrentMask());
        if (route_ == Route::InPlace || (route_ == Route::Replace && !CopyAttributes(targetHandle_, handle_)))
            return WriteInPlace();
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
        written_ = IdentityOfOpen(handle_);
        piece_.clear();
        Release();
        return true;
    }

private:
    /// How the output reaches the file that it goes over.
    enum class Route {
        New,     ///< nothing has the name: a new file takes it
        Replace, ///< a new file takes the name of the old one, and all that the old one had
        InPlace, ///< the old file is given the new content
        Stream,  ///< written as it goes: a device, a pipe, a socket or a descriptor
    };

    /// As many times as the name may change between finding a file and opening it, before output gives up.
    static constexpr int openTries = 8;

    /// Opens what the name leads to and decides by the descriptor what it is; nothing where the name has
    /// since gone to another file, which is for the next attempt. A new file has nothing to open yet.
    std::optional<bool> OpenTarget()
    {
        const auto named = target_.Status();
        if (!named) {
            if (errno != ENOENT || target_.IsSystemLink())
                return Fail();
            route_ = Route::New;
            return true;
        }
        const bool plain = S_ISREG(named->st_mode);
        if (const auto descriptor = target_.Descriptor()) {
            targetHandle_ = fcntl(*descriptor, F_DUPFD_CLOEXEC, 0);
        } else {
            // What the name was a moment ago says how to open it; a pipe that takes the place of a file must
            // not keep the output waiting for a reader.
            const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (target_.IsSystemLink() ? 0 : O_NOFOLLOW) |
                              (plain ? O_NONBLOCK : 0);
            targetHandle_ = openat(target_.Folder(), target_.Name().constData(), flags);
            if (targetHandle_ < 0 && (errno == ENOENT || errno == ELOOP || (plain && errno == ENXIO)))
                return std::nullopt;
            if (targetHandle_ >= 0 && plain)
                fcntl(targetHandle_, F_SETFL, fcntl(targetHandle_, F_GETFL) & ~O_NONBLOCK);
        }
        if (targetHandle_ < 0)
            return Fail();
        struct stat opened {};
        if (fstat(targetHandle_, &opened) != 0)
            return Fail();
        if (!target_.IsSystemLink() && (opened.st_dev != named->st_dev || opened.st_ino != named->st_ino))
            return std::nullopt;
        if (S_ISDIR(opened.st_mode))
            return Fail(EISDIR);
        existing_ = opened;
        // The entry of a file that has been removed since it was opened, which no name leads to.
        if (S_ISREG(opened.st_mode) && opened.st_nlink == 0)
            return Fail(ENOENT);
        if (!S_ISREG(opened.st_mode) || target_.Descriptor())
            route_ = Route::Stream;
        else if (opened.st_nlink > 1 || (geteuid() != 0 && opened.st_uid != geteuid()))
            route_ = Route::InPlace;
        else
            route_ = Route::Replace;
        return true;
    }

    /// Copies the whole new content over the old, once there is room for it, and cuts what is left over.
    bool WriteInPlace()
    {
        struct stat made {};
        struct stat old {};
        if (fstat(handle_, &made) != 0 || fstat(targetHandle_, &old) != 0)
            return Fail();
        const off_t size = made.st_size;
        // A disk that is full, or a limit on the size of files, stops the copy before it touches the old
        // content, as far as the system lets that be known.
        rlimit limit{};
        if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
            static_cast<rlim_t>(size) > limit.rlim_cur)
            return Fail(EFBIG);
        if (fallocate(targetHandle_, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
            errno != ENOSYS)
            return Fail();
        // Where no room could be reserved, only what goes past the old end needs room that the file lacks:
        // that goes first, and is cut off again when it does not fit.
        const off_t kept = std::min(size, old.st_size);
        if (!CopyInPlace(kept, size)) {
            const int cause = errno;
            (void)!ftruncate(targetHandle_, old.st_size);
            return Fail(cause);
        }
        if (!CopyInPlace(0, kept) || ftruncate(targetHandle_, size) != 0 || fsync(targetHandle_) != 0)
            return Fail();
        written_ = TargetIdentity();
        Release();
        return true;
    }

    /// Copies the new content from `from` up to `to` into the old file, at the same place.
    bool CopyInPlace(off_t from, off_t to) const
    {
        constexpr qsizetype chunk = 256 * 1024;
        QByteArray bytes(chunk, '\0');
        for (off_t at = from; at < to;) {
            const ssize_t got = pread(handle_, bytes.data(), std::min<off_t>(chunk, to - at), at);
            if (got <= 0) {
                errno = got == 0 ? EIO : errno;
                return false;
            }
            for (ssize_t done = 0; done < got;) {
                const ssize_t written =
                    pwrite(targetHandle_, bytes.constData() + done, got - done, at + done);
                if (written < 0 && errno != EINTR)
                    return false;
                done += std::max<ssize_t>(written, 0);
            }
            at += got;
        }
        return true;
    }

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
                openat(folder, named.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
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

    /// Removes the new file, unless it has taken the target's name, and lets go of the folder and the target.
    void Release()
    {
        folderRefused_ = false;
        if (isOpen())
            close();
        if (handle_ >= 0 && !piece_.isEmpty() && SameFile(target_.Folder(), piece_, handle_))
            unlinkat(target_.Folder(), piece_.constData(), 0);
        for (int* handle : {&handle_, &targetHandle_}) {
            if (*handle >= 0)
                ::close(*handle);
            *handle = -1;
        }
        piece_.clear();
        privatePiece_ = false;
        existing_.reset();
        route_ = Route::New;
        target_ = OutputTarget({});
    }

    QByteArray path_;
    OutputTarget target_{{}};
    Route route_ = Route::New;
    std::optional<struct stat> existing_; ///< what the target is, as its descriptor has it
    long longestName_ = NAME_MAX;
    QByteArray piece_; ///< the new file's name while it has one
    bool privatePiece_ = false;
    bool changing_ = false;
    bool folderRefused_ = false;
    std::optional<FileIdentity> written_;
    int handle_ = -1;       ///< the new file
    int targetHandle_ = -1; ///< what the output goes over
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

SafeFile::SafeFile(const QString& path, NameMatch match, InputCheck inputs)
    : target_(match == NameMatch::AnyCase ? ResolvePath(path) : path),
      file_(std::make_unique<Replacement>(target_)),
      inputs_(inputs || match == NameMatch::AnyCase ? std::move(inputs) : [](const FileIdentity& identity) {
          return InputAt(identity);
      })
{
}

SafeFile::~SafeFile() = default;

QFileDevice& SafeFile::Device()
{
    return *file_;
}

bool SafeFile::GoesOverInput()
{
    if (!inputs_ || !input_.isEmpty())
        return !input_.isEmpty();
    const auto identity = file_->TargetIdentity();
    input_ = identity ? inputs_(*identity).value_or(QString()) : QString();
    if (input_.isEmpty())
        input_ = file_->AwaitedInput().value_or(QString());
    if (input_.isEmpty() && !identity) {
        const auto beside = InputOfOtherCase(target_, inputs_);
        input_ = beside.value_or(QString());
        beside_ = beside.has_value();
    }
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

std::optional<FileIdentity> SafeFile::Written() const
{
    return file_->Written();
}

QString SafeFile::ErrorText() const
{
    if (beside_)
        return "its name differs in case only from that of the file " + input_ +
               ", which is being read, and the new file could be read in its place";
    if (!input_.isEmpty())
        return "it is the file " + input_ + ", which is being read";
    if (!file_->RefusedLink().isEmpty())
        return "it leads through the link " + DecodeFileName(file_->RefusedLink()) +
               ", which is neither yours nor the folder owner's, in a folder that everyone may write to";
    if (file_->Changing())
        return "its name went from one file to another while it was being opened";
    if (const QString refusal = file_->FolderRefusal(); !refusal.isEmpty())
        return refusal;
    return file_->code != 0 ? qt_error_string(file_->code) : FailureText(*file_);
}

std::optional<QString> InputOfOtherCase(const QString& path, const SafeFile::InputCheck& inputs)
{
    for (const QString& other : OtherCasesOf(path)) {
        if (const auto identity = IdentityOf(other); identity && inputs) {
            if (auto input = inputs(*identity))
                return input;
        }
    }
    return std::nullopt;
}

bool ReplaceFile(const QString& path, const QByteArray& content)
{
    SafeFile file(path);
    return file.Open() && file.Device().write(content) == content.size() && file.Commit();
}

} // namespace tessaly
