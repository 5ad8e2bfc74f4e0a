#include "platform/odbc/odbc_settings.h"

#include "platform/os/paths.h"

#include <array>

#include <dlfcn.h>

namespace tessaly {
namespace {

/// As the installer library declares them.
using ProfileString = int (*)(const char* section, const char* key, const char* fallback, char* answer,
                              int size, const char* file);
using FileOfMode = int (*)(char* file, int verify);
using NamePart = char* (*)(char* buffer);

template <class Function>
Function Find(const char* name)
{
    void* const library = InstallerLibrary();
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

/// Room for a path, with a margin over the installer library's own buffers, which it fills without being told
/// their size: a folder and a file name of the longest that it takes.
using Buffer = std::array<char, 2 * 4096 + 2>;

QByteArray Text(const Buffer& buffer)
{
    return QByteArray(buffer.data(), qstrnlen(buffer.data(), buffer.size()));
}

QByteArray FileOf(const char* function)
{
    Buffer file{};
    const auto find = Find<FileOfMode>(function);
    return find && find(file.data(), 0) ? Text(file) : QByteArray();
}

QByteArray NameOf(const char* folderFunction, const char* nameFunction)
{
    Buffer folder{};
    Buffer name{};
    const auto findFolder = Find<NamePart>(folderFunction);
    const auto findName = Find<NamePart>(nameFunction);
    // The answer need not be the buffer: the library may keep the text itself.
    const char* const inFolder = findFolder ? findFolder(folder.data()) : nullptr;
    const char* const named = findName ? findName(name.data()) : nullptr;
    if (!inFolder || !named || !*inFolder || !*named)
        return {};
    return QByteArray(inFolder) + '/' + named;
}

QByteArray Setting(const QByteArray& section, const char* key, const char* file)
{
    const auto read = Find<ProfileString>("SQLGetPrivateProfileString");
    if (!read)
        return {};
    Buffer answer{};
    const int length =
        read(section.constData(), key, "", answer.data(), static_cast<int>(answer.size()), file);
    return length > 0 ? Text(answer) : QByteArray();
}

} // namespace

void* InstallerLibrary()
{
    // Drivers load the installer library to read their settings and unload it afterwards, and each unload
    // leaks what it had read. Held for the whole process, it is loaded once and keeps its memory.
    static void* const library = dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_NODELETE);
    return library;
}

QStringList OdbcSettingsFiles()
{
    QStringList files;
    for (const QByteArray& file : {FileOf("_odbcinst_UserINI"), FileOf("_odbcinst_SystemINI"),
                                   NameOf("odbcinst_user_file_path", "odbcinst_user_file_name"),
                                   NameOf("odbcinst_system_file_path", "odbcinst_system_file_name")}) {
        if (!file.isEmpty())
            files += DecodeFileName(file);
    }
    return files;
}

QByteArray DataSourceSetting(const QString& dataSource, const char* key)
{
    return Setting(dataSource.trimmed().toUtf8(), key, "ODBC.INI");
}

QString DriverLibraryOf(const QString& dataSource)
{
    // The driver is a section of the drivers' file, or the library itself.
    const QByteArray driver = DataSourceSetting(dataSource, "Driver");
    const QByteArray library = driver.contains('/') ? driver : Setting(driver, "Driver", "ODBCINST.INI");
    return FileNameOf(DecodeFileName(library.isEmpty() ? driver : library));
}

} // namespace tessaly
