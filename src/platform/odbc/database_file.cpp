#include "platform/odbc/database_file.h"

#include "platform/odbc/odbc_settings.h"
#include "platform/os/paths.h"

#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly {
namespace {

/// A URI's path, undone from its escapes; any other name as it is.
QByteArray PathIn(const QByteArray& name)
{
    if (!name.startsWith("file:"))
        return name;
    QByteArray path = name.mid(5);
    path.truncate(std::min(path.indexOf('?') < 0 ? path.size() : path.indexOf('?'),
                           path.indexOf('#') < 0 ? path.size() : path.indexOf('#')));
    // "file://host/path": only a local host names a local file, and then the path starts at its slash.
    if (path.startsWith("//")) {
        const qsizetype slash = path.indexOf('/', 2);
        const QByteArray host = path.mid(2, slash < 0 ? -1 : slash - 2);
        if (slash < 0 || (!host.isEmpty() && host != "localhost"))
            return {};
        path = path.mid(slash);
    }
    return QByteArray::fromPercentEncoding(path);
}

/// The current folder as the system has it, in bytes that need not be UTF-8.
QByteArray CurrentFolder()
{
    struct Freeing {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    const std::unique_ptr<char, Freeing> folder(::getcwd(nullptr, 0));
    return folder ? QByteArray(folder.get()) : QByteArray();
}

QByteArray AbsoluteIn(const QByteArray& path)
{
    return path.startsWith('/') ? path : CurrentFolder() + '/' + path;
}

bool IsHeldOpen(const struct stat& file)
{
    struct Closing {
        void operator()(DIR* folder) const { ::closedir(folder); }
    };
    const std::unique_ptr<DIR, Closing> handles(::opendir("/proc/self/fd"));
    if (!handles)
        return false;
    while (const dirent* entry = ::readdir(handles.get())) {
        struct stat held {};
        if (entry->d_name[0] != '.' && ::fstatat(::dirfd(handles.get()), entry->d_name, &held, 0) == 0 &&
            held.st_dev == file.st_dev && held.st_ino == file.st_ino)
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> DatabaseFileOf(const QByteArray& databaseName)
{
    const QByteArray path = PathIn(databaseName);
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray file = AbsoluteIn(path);
    struct stat status {};
    if (::stat(file.constData(), &status) != 0 || !S_ISREG(status.st_mode) || !IsHeldOpen(status))
        return std::nullopt;
    return DecodeFileName(file);
}

std::optional<QString> DatabaseFileNamedFor(const QString& dataSource)
{
    if (!DriverLibraryOf(dataSource).contains("sqlite", Qt::CaseInsensitive))
        return std::nullopt;
    const QByteArray name = DataSourceSetting(dataSource, "Database");
    const QByteArray path = PathIn(name);
    // An empty name is a database of the moment, kept in memory as ":memory:" is.
    if (path.isEmpty() || path == ":memory:" || (name.startsWith("file:") && name.contains("mode=memory")))
        return std::nullopt;
    return DecodeFileName(AbsoluteIn(path));
}

QStringList DatabaseCompanions(const QString& databaseFile)
{
    return {databaseFile + "-journal", databaseFile + "-wal", databaseFile + "-shm"};
}

} // namespace tessaly
