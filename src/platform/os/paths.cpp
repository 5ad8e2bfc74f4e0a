#include "platform/os/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly {
namespace {

bool IsSeparator(QChar character)
{
    return character == u'/' || character == u'\\';
}

qsizetype DriveLength(const QString& path)
{
    return path.size() >= 2 && path[0].isLetter() && path[1] == u':' ? 2 : 0;
}

qsizetype FileNameStart(const QString& path)
{
    return std::max({path.lastIndexOf(u'/') + 1, path.lastIndexOf(u'\\') + 1, DriveLength(path)});
}

// Not QFileInfo, which takes a leading colon for one of our own resources.
bool Exists(const QString& path)
{
    return access(QFile::encodeName(path).constData(), F_OK) == 0;
}

QString MatchName(const QString& directory, const QString& name)
{
    if (Exists(directory + name))
        return name;
    const QDir folder(directory.isEmpty() ? QStringLiteral(".") : directory);
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System;
    for (const QString& entry : folder.entryList(everything, QDir::Name)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString ResolvePath(const QString& path)
{
    // A drive letter stands for the root: the name as written would be looked for in the current directory.
    if (path.isEmpty() || (DriveLength(path) == 0 && Exists(path)))
        return path;

    const QString local = path.mid(DriveLength(path)).replace(u'\\', u'/');
    QString resolved = IsAbsolutePath(path) ? QStringLiteral("/") : QString();
    for (const QString& name : local.split(u'/', Qt::SkipEmptyParts)) {
        resolved = WithSeparator(resolved);
        resolved += MatchName(resolved, name);
    }
    return local.endsWith(u'/') ? WithSeparator(resolved) : resolved;
}

std::optional<QString> FindFile(const QString& path)
{
    QString resolved = ResolvePath(path);
    if (!Exists(resolved) || QFileInfo(resolved).isDir())
        return std::nullopt;
    return resolved;
}

bool FileExists(const QString& path)
{
    return FindFile(path).has_value();
}

Opening OpenToRead(QFile& file)
{
    // Looked at first without waiting, then opened by name, so that the file keeps it.
    const int probe = open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0)
        return Opening::Failed;
    struct stat probed {};
    const bool regular = fstat(probe, &probed) == 0 && S_ISREG(probed.st_mode);
    const int cause = errno;
    close(probe);
    if (!regular) {
        errno = cause;
        return probed.st_mode == 0 ? Opening::Failed : Opening::NotAFile;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        errno = file.error() == QFileDevice::PermissionsError ? EACCES : ENOENT;
        return Opening::Failed;
    }
    struct stat opened {};
    if (fstat(file.handle(), &opened) != 0 || opened.st_dev != probed.st_dev ||
        opened.st_ino != probed.st_ino) {
        file.close();
        errno = ENOENT;
        return Opening::Failed;
    }
    return Opening::Opened;
}

bool IsRegularFile(const QString& path)
{
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool DirectoryExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(ResolvePath(path)).isDir();
}

bool IsAbsolutePath(const QString& path)
{
    return DriveLength(path) > 0 || (!path.isEmpty() && IsSeparator(path.front()));
}

QString DirectoryOf(const QString& path)
{
    return path.left(FileNameStart(path));
}

QString FileNameOf(const QString& path)
{
    return path.mid(FileNameStart(path));
}

QString ExtensionOf(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= FileNameStart(path) ? path.mid(dot) : QString();
}

QString WithExtension(const QString& path, const QString& extension)
{
    return path.chopped(ExtensionOf(path).size()) + extension;
}

QString WithSeparator(const QString& directory)
{
    return directory.isEmpty() || IsSeparator(directory.back()) ? directory : directory + u'/';
}

QString ProgramFile()
{
    // QCoreApplication knows this too, but a host need not have made one yet.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString ProgramDirectory()
{
    return DirectoryOf(ProgramFile());
}

QString LibraryDirectory()
{
    static const char anchor = 0;
    Dl_info library{};
    if (dladdr(&anchor, &library) == 0)
        return ProgramDirectory();
    return DirectoryOf(QFileInfo(QFile::decodeName(library.dli_fname)).absoluteFilePath());
}

QString BundledPath(const QString& directory, const QString& name)
{
    const QString own = ResolvePath(directory + name);
    const QString installed = LibraryDirectory() + "../share/tessaly/" + name;
    return Exists(own) || !Exists(installed) ? own : QFileInfo(installed).canonicalFilePath();
}

bool MakePrivateDirectory(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    mkdir(name.constData(), S_IRWXU);

    const int directory = open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (directory < 0)
        return false;
    struct stat status {};
    const bool ours = fstat(directory, &status) == 0 && status.st_uid == geteuid();
    const bool closed =
        ours && ((status.st_mode & ACCESSPERMS) == S_IRWXU || fchmod(directory, S_IRWXU) == 0);
    close(directory);
    return closed;
}

unsigned UserNumber()
{
    return geteuid();
}

} // namespace tessaly
