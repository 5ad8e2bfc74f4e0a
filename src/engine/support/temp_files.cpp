#include "engine/support/temp_files.h"

#include "engine/support/language.h"
#include "engine/support/settings.h"
#include "platform/os/paths.h"
#include "platform/os/process_folder.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <map>
#include <set>

namespace tessaly {
namespace {

constexpr qsizetype longestPrefix = 3;
constexpr auto folderStem = "Ts2";

/// The names handed out, without their extensions, and the folders of this process that hold them.
class Register {
public:
    ~Register() { RemoveFiles(); }

    void Add(const QString& path) { stems_.insert(WithExtension(path, {})); }

    bool Holds(const QString& path) const { return stems_.contains(WithExtension(path, {})); }

    /// This process's folder in the parent; empty when none can be made there.
    QString Folder(const QString& parent)
    {
        QString& folder = folders_[parent];
        if (!HoldsProcessFolder(folder)) {
            LetGoOfProcessFolder(folder);
            folder = MakeProcessFolder(parent, folderStem);
        }
        return folder;
    }

    // Without Qt, whose own statics may be gone when this runs at exit.
    void RemoveFiles()
    {
        RemoveProcessFoldersNow();
        folders_.clear();
        stems_.clear();
    }

private:
    std::map<QString, QString> folders_;
    std::set<QString> stems_;
};

Register temporaries;

/// Where the system would put temporary files: as the C library, it passes over a TMPDIR that is no folder.
QString SystemTempPath()
{
    const QString path = QDir::tempPath();
    return DirectoryExists(path) ? path : QStringLiteral("/tmp");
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
    return WithSeparator(path.isEmpty() ? SystemTempPath() : path);
}

QString TempFolder()
{
    return temporaries.Folder(QDir(ResolvePath(TsGetTempPath())).absolutePath());
}

QString TsGetTempFileName(const QString& directory, const QString& prefix)
{
    const QString folder = directory.isEmpty() ? TempFolder() : WithSeparator(ResolvePath(directory));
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
    const QString directory = TempFolder();
    if (directory.isEmpty())
        throw Error(tsLangString(Text::CannotMakeTempFile).arg(TsGetTempPath()));

    const QString path =
        UnusedName(directory + "TS", (extension.contains(u'.') ? extension : u'.' + extension).toUpper());
    temporaries.Add(path);
    return path;
}

bool IsTempFile(const QString& fileName)
{
    return temporaries.Holds(fileName);
}

int TempInit()
{
    return RemoveAbandonedFolders(QDir(ResolvePath(TsGetTempPath())).absolutePath(), folderStem);
}

void TempKiller()
{
    temporaries.RemoveFiles();
}

void TempKillerNow()
{
    RemoveProcessFoldersNow();
}

} // namespace tessaly
