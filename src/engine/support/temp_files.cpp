#include "engine/support/temp_files.h"

#include "engine/support/language.h"
#include "engine/support/settings.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <filesystem>
#include <set>

namespace tessaly {
namespace {

constexpr qsizetype longestPrefix = 3;

/// The names handed out, without their extensions.
class Register {
public:
    ~Register() { RemoveFiles(); }

    void Add(const QString& path)
    {
        directories_.insert(DirectoryOf(path));
        stems_.insert(WithExtension(path, {}));
    }

    bool Holds(const QString& path) const { return stems_.contains(WithExtension(path, {})); }

    // Not through QDir, whose own statics may be gone when this runs at exit.
    void RemoveFiles()
    {
        namespace fs = std::filesystem;
        std::error_code error;
        for (const QString& directory : directories_) {
            for (fs::directory_iterator file(directory.toStdString(), error), end; file != end;
                 file.increment(error)) {
                if (Holds(QString::fromStdString(file->path())))
                    fs::remove(file->path(), error);
            }
        }
        directories_.clear();
        stems_.clear();
    }

private:
    std::set<QString> directories_;
    std::set<QString> stems_;
};

Register temporaries;

/// Empty when there is none. The system's directory is shared, so "Ts2" may belong to another user.
QString PrivateDirectory()
{
    const QString shared = QDir(ResolvePath(TsGetTempPath())).absoluteFilePath("Ts2");
    for (const QString& directory : {shared, shared + u'-' + QString::number(UserNumber())}) {
        if (MakePrivateDirectory(directory))
            return WithSeparator(directory);
    }
    return {};
}

QString UnusedName(const QString& start, const QString& extension)
{
    for (;;) {
        const QString path =
            start + QString::asprintf("%08X", QRandomGenerator::system()->generate()) + extension;
        if (!temporaries.Holds(path) && !QFile::exists(path))
            return path;
    }
}

} // namespace

QString TsGetTempPath()
{
    const QString path = Settings().GetString("Environment", "TempPath").trimmed();
    return WithSeparator(path.isEmpty() ? QDir::tempPath() : path);
}

QString TsGetTempFileName(const QString& directory, const QString& prefix)
{
    const QString folder = directory.isEmpty() ? PrivateDirectory() : WithSeparator(ResolvePath(directory));
    if (folder.isEmpty())
        return {};

    QFile file(UnusedName(folder + (prefix.isEmpty() ? "cm_" : prefix.left(longestPrefix)), ".TMP"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return {};
    if (directory.isEmpty())
        temporaries.Add(file.fileName());
    return file.fileName();
}

QString TempFile(const QString& extension)
{
    const QString directory = PrivateDirectory();
    if (directory.isEmpty())
        throw Error(tsLangString(Text::CannotMakeTempFile).arg(TsGetTempPath()));

    const QString path =
        UnusedName(directory + "TS", extension.contains(u'.') ? extension : u'.' + extension);
    temporaries.Add(path);
    return path;
}

bool IsTempFile(const QString& fileName)
{
    return temporaries.Holds(fileName);
}

void TempKiller()
{
    temporaries.RemoveFiles();
}

} // namespace tessaly
