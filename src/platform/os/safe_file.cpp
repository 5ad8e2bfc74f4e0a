#include "platform/os/safe_file.h"

#include "platform/os/paths.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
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

/// The name that the new file takes for a moment before it is moved into place: ".NAME.~" and six letters or
/// digits. A process that is killed in that moment leaves it behind.
QString PiecePrefix(const QString& target)
{
    return DirectoryOf(target) + u'.' + FileNameOf(target) + QStringLiteral(".~");
}

constexpr int pieceSuffixLength = 6;

QString NewPieceName(const QString& target)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = PiecePrefix(target);
    for (int at = 0; at < pieceSuffixLength; ++at)
        name += QChar(letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))]);
    return name;
}

/// Removes what processes of this user left of their replacements of the file when they were killed. A
/// replacement that is being written is locked by its writer, so it stays.
void RemoveDeadPieces(const QString& target)
{
    // As the system has the names: Qt cannot list those that are no UTF-8.
    const QByteArray prefix = EncodeFileName(FileNameOf(PiecePrefix(target)));
    const QByteArray directory = EncodeFileName(DirectoryOf(target));
    DIR* folder = opendir(directory.isEmpty() ? "." : directory.constData());
    if (!folder)
        return;
    while (const dirent* entry = readdir(folder)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(prefix) || name.size() != prefix.size() + pieceSuffixLength)
            continue;
        const QByteArray path = directory + name.toByteArray();
        const int piece = open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (piece < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        if (fstat(piece, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() &&
            flock(piece, LOCK_EX | LOCK_NB) == 0 && lstat(path.constData(), &named) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            unlink(path.constData());
        close(piece);
    }
    closedir(folder);
}

} // namespace

/// A new file beside the one that it replaces. Where the file system allows, it has no name until it is
/// whole, and then only for as long as it takes to move it into place; its writer holds a lock on it all the
/// time, by which the next save tells what a killed writer left.
class SafeFile::Replacement : public ExplainedFile<QFile> {
public:
    explicit Replacement(const QString& target) : ExplainedFile<QFile>(target), target_(target) {}
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement() override { Abandon(); }

    bool Begin()
    {
        RemoveDeadPieces(target_);
        const QString directory = DirectoryOf(target_);
        const QByteArray folder = directory.isEmpty() ? QByteArray(".") : EncodeFileName(directory);
        handle_ = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // File systems without unnamed files answer thus.
        for (int attempt = 0; handle_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ||
                                              (errno == EEXIST && attempt > 0));
             ++attempt) {
            piece_ = NewPieceName(target_);
            handle_ =
                ::open(EncodeFileName(piece_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (handle_ < 0)
                piece_.clear();
        }
        if (handle_ < 0) {
            Note(errno);
            return false;
        }
        flock(handle_, LOCK_EX);
        struct stat existing {};
        if (stat(EncodeFileName(target_).constData(), &existing) == 0)
            fchmod(handle_, existing.st_mode & 07777);
        return open(handle_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    }

    bool Finish()
    {
        if (handle_ < 0 || !flush())
            return false;
        if (fsync(handle_) != 0)
            return Fail();
        while (piece_.isEmpty()) {
            piece_ = NewPieceName(target_);
            const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(handle_);
            if (linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, EncodeFileName(piece_).constData(),
                       AT_SYMLINK_FOLLOW) == 0)
                break;
            piece_.clear();
            if (errno != EEXIST)
                return Fail();
        }
        if (::rename(EncodeFileName(piece_).constData(), EncodeFileName(target_).constData()) != 0)
            return Fail();
        piece_.clear();
        Abandon();
        return true;
    }

private:
    bool Fail()
    {
        Note(errno);
        return false;
    }

    void Abandon()
    {
        if (isOpen())
            close();
        if (handle_ >= 0)
            ::close(handle_);
        handle_ = -1;
        if (!piece_.isEmpty())
            unlink(EncodeFileName(piece_).constData());
        piece_.clear();
    }

    QString target_;
    QString piece_; ///< the replacement's name while it has one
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
{
    const QString target =
        match == NameMatch::AnyCase ? ResolvePath(path) : ResolvePath(DirectoryOf(path)) + FileNameOf(path);
    struct stat existing {};
    if (stat(EncodeFileName(target).constData(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        direct_ = target;
        Take(std::make_unique<ExplainedFile<QFile>>());
        return;
    }
    // A link stays, and the file that it leads to is replaced.
    char linked[PATH_MAX] = {};
    const ssize_t length = readlink(EncodeFileName(target).constData(), linked, sizeof linked);
    const QString leadsTo = DecodeFileName(QByteArray(linked, std::max<ssize_t>(length, 0)));
    auto replacement =
        std::make_unique<Replacement>(length <= 0 || length == sizeof linked ? target
                                      : IsAbsolutePath(leadsTo)              ? leadsTo
                                                                             : DirectoryOf(target) + leadsTo);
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

bool SafeFile::Open()
{
    if (replacement_)
        return replacement_->Begin();
    // A device or a pipe is written as it is, opened by the system for names that Qt cannot pass on.
    const int handle = ::open(EncodeFileName(direct_).constData(), O_WRONLY | O_CLOEXEC);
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
    errno = 0;
    if (replacement_ ? replacement_->Finish() : file_->flush())
        return true;
    cause_->Note(errno);
    return false;
}

QString SafeFile::ErrorText() const
{
    return cause_->code != 0 ? qt_error_string(cause_->code) : FailureText(*file_);
}

bool ReplaceFile(const QString& path, const QByteArray& content)
{
    SafeFile file(path);
    return file.Open() && file.Device().write(content) == content.size() && file.Commit();
}

} // namespace tessaly
