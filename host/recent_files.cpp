#include "recent_files.h"

#include "environment.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace tessaly::host {
namespace {

/// Each has a digit as its key.
constexpr int mostFiles = 9;
constexpr char filesKey[] = "Reports";

QSettings Store()
{
    return QSettings(UserDirectory() + "recent.ini", QSettings::IniFormat);
}

} // namespace

std::vector<QuickFile> RecentFiles()
{
    std::vector<QuickFile> recent;
    for (const QString& file : Store().value(filesKey).toStringList()) {
        if (QFileInfo::exists(file))
            recent.push_back(
                {QString("&%1 %2").arg(recent.size() + 1).arg(QString(file).replace(u'&', "&&")), file});
    }
    return recent;
}

void NoteRecentFile(const QString& file)
{
    QSettings store = Store();
    QStringList files = store.value(filesKey).toStringList();
    files.removeAll(file);
    files.prepend(file);
    store.setValue(filesKey, files.mid(0, mostFiles));
}

} // namespace tessaly::host
