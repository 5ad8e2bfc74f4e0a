#include "platform/os/safe_file.h"

#include "platform/os/file_identity.h"
#include "platform/os/paths.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>

#include <dirent.h>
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

/// The file that a chain of links leads to, or the path itself when there is no link or no end to the chain.
QByteArray FollowLinks(const QByteArray& path)
{
    constexpr int mostLinks = 128;
    QByteArray followed = path;
    for (int link = 0; link < mostLinks; ++link) {
        QByteArray target(PATH_MAX, '\0');
        const ssize_t size = readlink(followed.constData(), target.data(), target.size());
        if (size < 0)
            return followed;
        target.truncate(size);
        followed = target.startsWith('/') ? target : followed.left(followed.lastIndexOf('/') + 1) + target;
    }
    return path;
}

/// The name that a new file takes for a moment before it is moved into place: ".NAME.~" and six letters or
/// digits. A process that is killed in that moment leaves it behind.
constexpr int pieceSuffixLength = 6;

QByteArray PiecePrefix(const QByteArray& name)
{
    return '.' + name + ".~";
}

QByteArray NewPieceName(const QByteArray& name)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray piece = PiecePrefix(name);
    for (int at = 0; at < pieceSuffixLength; ++at)
        piece += letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
    return piece;
}

/// Removes what processes of this user left of their replacements of the file when they were killed. A
/// replacement that is being written is locked by its writer, so it stays.
void RemoveDeadPieces(int folder, const QByteArray& name)
{
    const int listed = dup(folder);
    DIR* entries = listed < 0 ? nullptr : fdopendir(listed);
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return;
    }
    const QByteArray prefix = PiecePrefix(name);
    while (const dirent* entry = readdir(entries)) {
        const QByteArrayView piece(entry->d_name);
        if (!piece.startsWith(prefix) || piece.size() != prefix.size() + pieceSuffixLength)
            continue;
        const int handle = openat(folder, entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (handle < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        if (fstat(handle, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() &&
            flock(handle, LOCK_EX | LOCK_NB) == 0 &&
            fstatat(folder, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            unlinkat(folder, entry->d_name, 0);
        close(handle);
    }
    closedir(entries);
}

} // namespace

/// A new file beside the one that it replaces, for which the system's calls take the name as its bytes, so
/// that names which are no UTF-8 are replaced too. Like `QSaveFile` it replaces what a link leads to rather
/// than the link, and leaves alone a file that may not be written. Where the file system allows, the new file
/// has no name until it is whole, and then only for as long as it takes to move it into place; its writer
/// holds a lock on it all the while, by which the next save tells what a killed writer left.
class SafeFile::Replacement : public ExplainedFile<QFile> {
public:
    // Split at the system's separator only: a backslash is part of a name.
    explicit Replacement(const QString& target)
    {
        const QByteArray path = FollowLinks(EncodeFileName(target));
        const qsizetype start = path.lastIndexOf('/') + 1;
        folder_ = path.left(start);
        name_ = path.mid(start);
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement() override { Release(); }

    /// Another attempt starts afresh.
    bool Begin()
    {
        Release();
        folderHandle_ =
            ::open(folder_.isEmpty() ? "." : folder_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderHandle_ < 0)
            return Fail();
        RemoveDeadPieces(folderHandle_, name_);
        struct stat existing {};
        const bool exists = fstatat(folderHandle_, name_.constData(), &existing, 0) == 0;
        if (exists && faccessat(folderHandle_, name_.constData(), W_OK, 0) != 0)
            return Fail();
        // Naming an unnamed file later takes its entry in /proc.
        handle_ = openat(folderHandle_, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
        if (handle_ >= 0 && access(UnnamedPath().constData(), F_OK) != 0) {
            ::close(handle_);
            handle_ = -1;
        }
        while (handle_ < 0) {
            const QByteArray piece = NewPieceName(name_);
            handle_ = openat(folderHandle_, piece.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (handle_ >= 0)
                piece_ = piece;
            else if (errno != EEXIST)
                return Fail();
        }
        flock(handle_, LOCK_EX);
        if (exists)
            fchmod(handle_, existing.st_mode & 07777);
        return open(handle_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) || Fail(EIO);
    }

    /// Makes the content durable, then puts it under the target's name.
    bool Finish()
    {
        if (handle_ < 0 || !flush())
            return false;
        if (fsync(handle_) != 0)
            return Fail();
        while (piece_.isEmpty()) {
            const QByteArray piece = NewPieceName(name_);
            if (linkat(AT_FDCWD, UnnamedPath().constData(), folderHandle_, piece.constData(),
                       AT_SYMLINK_FOLLOW) == 0)
                piece_ = piece;
            else if (errno != EEXIST)
                return Fail();
        }
        if (renameat(folderHandle_, piece_.constData(), folderHandle_, name_.constData()) != 0)
            return Fail();
        piece_.clear();
        Release();
        return true;
    }

private:
    QByteArray UnnamedPath() const { return "/proc/self/fd/" + QByteArray::number(handle_); }

    bool Fail(int cause = errno)
    {
        Note(cause);
        return false;
    }

    /// Removes the new file, unless it has taken the target's name, and lets go of the folder.
    void Release()
    {
        if (isOpen())
            close();
        if (handle_ >= 0)
            ::close(handle_);
        if (folderHandle_ >= 0 && !piece_.isEmpty())
            unlinkat(folderHandle_, piece_.constData(), 0);
        if (folderHandle_ >= 0)
            ::close(folderHandle_);
        handle_ = folderHandle_ = -1;
        piece_.clear();
    }

    QByteArray folder_;
    QByteArray name_;
    QByteArray piece_; ///< the new file's name while it has one
    int folderHandle_ = -1;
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

SafeFile::SafeFile(const QString& path, NameMatch match) : guarded_(match == NameMatch::Exact)
{
    target_ = match == NameMatch::AnyCase ? ResolvePath(path) : path;
    struct stat existing {};
    if (stat(EncodeFileName(target_).constData(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        Take(std::make_unique<ExplainedFile<QFile>>());
        return;
    }
    auto replacement = std::make_unique<Replacement>(target_);
    replacement_ = replacement.get();
    Take(std::move(replacement));
}

template <class File>
void SafeFile::Take(std::unique_ptr<File> file)
{
    cause_ = file.get();
    file_ = std::move(file);
}

SafeFile::~SafeFile() = default;

bool SafeFile::GoesOverInput()
{
    if (!guarded_ || !input_.isEmpty())
        return !input_.isEmpty();
    input_ = InputAt(target_).value_or(QString());
    return !input_.isEmpty();
}

bool SafeFile::Open()
{
    if (GoesOverInput())
        return false;
    if (replacement_)
        return replacement_->Begin();
    // A device or a pipe is written as it is, opened by the system for names that Qt cannot pass on.
    errno = 0;
    const int handle = ::open(EncodeFileName(target_).constData(), O_WRONLY | O_CLOEXEC);
    if (handle >= 0 &&
        static_cast<QFile&>(*file_).open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return true;
    cause_->Note(errno != 0 ? errno : EIO);
    if (handle >= 0)
        ::close(handle);
    return false;
}

bool SafeFile::Commit()
{
    if (!file_->isOpen() || file_->error() != QFileDevice::NoError)
        return false;
    // Some inputs, such as pictures, are first read while the output is being made.
    if (GoesOverInput())
        return false;
    errno = 0;
    if (replacement_ ? replacement_->Finish() : file_->flush())
        return true;
    cause_->Note(errno);
    return false;
}

QString SafeFile::ErrorText() const
{
    if (!input_.isEmpty())
        return "it is the file " + input_ + ", which is being read";
    return cause_->code != 0 ? qt_error_string(cause_->code) : FailureText(*file_);
}

bool ReplaceFile(const QString& path, const QByteArray& content)
{
    SafeFile file(path);
    return file.Open() && file.Device().write(content) == content.size() && file.Commit();
}

} // namespace tessaly
