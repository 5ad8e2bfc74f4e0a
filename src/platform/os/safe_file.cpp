#include "platform/os/safe_file.h"

#include "platform/os/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace tessaly {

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
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isFile())
        file_ = std::make_unique<QFile>(target);
    else
        file_ = std::make_unique<QSaveFile>(target);
}

bool SafeFile::Open()
{
    return file_->open(QIODevice::WriteOnly);
}

bool SafeFile::Commit()
{
    // QSaveFile::commit overlooks a failure of its own last flush, as on a full disk.
    if (!file_->isOpen() || file_->error() != QFileDevice::NoError || !file_->flush())
        return false;
    auto* replacement = qobject_cast<QSaveFile*>(file_.get());
    return !replacement || replacement->commit();
}

bool ReplaceFile(const QString& path, const QByteArray& content)
{
    SafeFile file(path);
    return file.Open() && file.Device().write(content) == content.size() && file.Commit();
}

} // namespace tessaly
