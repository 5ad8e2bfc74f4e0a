#include "platform/os/safe_file.h"

#include "platform/os/file_identity.h"
#include "platform/os/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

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

} // namespace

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
    const QString target = match == NameMatch::AnyCase ? ResolvePath(path) : path;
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

bool SafeFile::GoesOverInput()
{
    if (!guarded_ || !input_.isEmpty())
        return !input_.isEmpty();
    input_ = InputAt(file_->fileName()).value_or(QString());
    return !input_.isEmpty();
}

bool SafeFile::Open()
{
    return !GoesOverInput() && file_->open(QIODevice::WriteOnly);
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
    if (file_->flush() && (!replacement || replacement->commit()))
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
