#include "platform/os/safe_file.h"

#include "platform/os/file_identity.h"
#include "platform/os/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <climits>

#include <fcntl.h>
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

} // namespace

/// Writes to a new file in the same folder, which `Commit` renames to the target. Like `QSaveFile` it
/// replaces what a link leads to rather than the link, and leaves alone a file that may not be written.
struct SafeFile::StrayName {
    // Split at the system's separator only: a backslash is part of a name.
    explicit StrayName(const QString& target)
    {
        const QByteArray path = FollowLinks(EncodeFileName(target));
        const qsizetype start = path.lastIndexOf('/') + 1;
        folder = path.left(start);
        name = path.mid(start);
    }

    ~StrayName() { Release(); }

    /// Removes the new file, unless it has taken the target's name, and lets go of the folder.
    void Release()
    {
        if (folderHandle >= 0 && !temporary.isEmpty())
            unlinkat(folderHandle, temporary.constData(), 0);
        if (folderHandle >= 0)
            close(folderHandle);
        temporary.clear();
        folderHandle = -1;
        direct = false;
    }

    /// A handle of the new file, or -1 with the cause in errno. Another attempt starts afresh.
    int Open()
    {
        Release();
        folderHandle = open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderHandle < 0)
            return -1;
        struct stat existing {};
        const bool exists = fstatat(folderHandle, name.constData(), &existing, 0) == 0;
        direct = exists && !S_ISREG(existing.st_mode);
        if (direct) // a device or a pipe is written as it is
            return openat(folderHandle, name.constData(), O_WRONLY | O_CLOEXEC);
        if (exists && faccessat(folderHandle, name.constData(), W_OK, 0) != 0)
            return -1;
        // Like QSaveFile, a file without a name, of which nothing stays when the process dies. Not every
        // file system has them, and naming one later takes its entry in /proc.
        int handle = openat(folderHandle, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
        if (handle >= 0 && access(UnnamedPath(handle).constData(), F_OK) != 0) {
            close(handle);
            handle = -1;
        }
        if (handle < 0)
            handle = NewName([&](const QByteArray& candidate) {
                return openat(folderHandle, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              0666);
            });
        if (handle >= 0 && exists)
            fchmod(handle, existing.st_mode & 07777);
        return handle;
    }

    /// Makes the written content durable, then puts it under the target's name.
    bool Commit(int handle)
    {
        if (direct)
            return true;
        if (fsync(handle) != 0)
            return false;
        const QByteArray unnamed = UnnamedPath(handle);
        if (temporary.isEmpty() && NewName([&](const QByteArray& candidate) {
                                       return linkat(AT_FDCWD, unnamed.constData(), folderHandle,
                                                     candidate.constData(), AT_SYMLINK_FOLLOW);
                                   }) < 0)
            return false;
        if (renameat(folderHandle, temporary.constData(), folderHandle, name.constData()) != 0)
            return false;
        temporary.clear();
        direct = true; // the file has its name now
        return true;
    }

    static QByteArray UnnamedPath(int handle) { return "/proc/self/fd/" + QByteArray::number(handle); }

    /// Answers what `make` answers for the first name in the folder that is free, which becomes the
    /// temporary one, or -1 with the cause in errno.
    template <class Make>
    int NewName(Make make)
    {
        for (int attempt = 0;; ++attempt) {
            const QByteArray candidate = QByteArray(".tessaly-") + QByteArray::number(getpid()) + '-' +
                                         QByteArray::number(attempt) + ".new";
            const int made = make(candidate);
            if (made >= 0) {
                temporary = candidate;
                return made;
            }
            if (errno != EEXIST)
                return -1;
        }
    }

    QByteArray folder;
    QByteArray name;
    QByteArray temporary;
    int folderHandle = -1;
    bool direct = false; ///< Written under the target's own name.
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
    const QString& target = target_;
    if (EncodeFileName(target) != QFile::encodeName(target)) {
        stray_ = std::make_unique<StrayName>(target);
        Take(std::make_unique<ExplainedFile<QFile>>());
        return;
    }
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isFile())
        Take(std::make_unique<ExplainedFile<QFile>>(target));
    else
        Take(std::make_unique<ExplainedFile<QSaveFile>>(target));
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
    if (!stray_)
        return file_->open(QIODevice::WriteOnly);
    errno = 0;
    const int handle = stray_->Open();
    if (handle >= 0 &&
        static_cast<QFile&>(*file_).open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return true;
    cause_->Note(errno != 0 ? errno : EIO);
    if (handle >= 0)
        close(handle);
    return false;
}

bool SafeFile::Commit()
{
    // QSaveFile::commit overlooks a failure of its own last flush, as on a full disk.
    if (!file_->isOpen() || file_->error() != QFileDevice::NoError)
        return false;
    // Some inputs, such as pictures, are first read while the output is being made.
    if (GoesOverInput())
        return false;
    errno = 0;
    auto* replacement = qobject_cast<QSaveFile*>(file_.get());
    if (file_->flush() && (!replacement || replacement->commit()) &&
        (!stray_ || stray_->Commit(file_->handle())))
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
