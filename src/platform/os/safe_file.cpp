#include "platform/os/safe_file.h"

#include "platform/os/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tessaly {

SafeFile::SafeFile(const QString& path)
{
    const QString target = ResolvePath(path);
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
