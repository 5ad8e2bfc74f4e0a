#include "recent_files.h"

#include "environment.h"
#include "platform/os/paths.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <iterator>

namespace tessaly::host {
namespace {

/// Each has a digit as its key.
constexpr int mostFiles = 9;
constexpr char filesKey[] = "Reports";

QSettings Store()
{
    return QSettings(UserDirectory() + "recent.ini", QSettings::IniFormat);
}

bool IsUtf8(const QString& file)
{
    return QString::fromUtf8(EncodeFileName(file)) == file;
}

/// Names that are all UTF-8 are kept as a list of text, as they always were: the file says the same as
/// before. Among them, a name that is not is kept as its bytes, since as text it would come back with a
/// replacement character in place of each byte that is not UTF-8, and name no file.
QVariant Stored(const QStringList& files)
{
    if (std::ranges::all_of(files, IsUtf8))
        return files;
    QVariantList kept;
    for (const QString& file : files)
        kept += IsUtf8(file) ? QVariant(file) : QVariant(EncodeFileName(file));
    return kept;
}

QStringList StoredFiles(const QSettings& store)
{
    // One name comes back by itself, and several names of text as a list of text.
    const QVariant value = store.value(filesKey);
    QVariantList entries;
    if (value.typeId() == QMetaType::QVariantList)
        entries = value.toList();
    else if (value.typeId() == QMetaType::QStringList)
        std::ranges::copy(value.toStringList(), std::back_inserter(entries));
    else if (value.isValid())
        entries += value;

    QStringList files;
    for (const QVariant& stored : entries)
        files += stored.typeId() == QMetaType::QByteArray ? DecodeFileName(stored.toByteArray())
                                                          : stored.toString();
    return files;
}

} // namespace

std::vector<QuickFile> RecentFiles()
{
    std::vector<QuickFile> recent;
    for (const QString& file : StoredFiles(Store())) {
        if (IsPlainFile(file))
            recent.push_back(
                {QString("&%1 %2").arg(recent.size() + 1).arg(QString(file).replace(u'&', "&&")), file});
    }
    return recent;
}

void NoteRecentFile(const QString& file)
{
    QSettings store = Store();
    QStringList files = StoredFiles(store);
    files.removeAll(file);
    files.prepend(file);
    store.setValue(filesKey, Stored(files.mid(0, mostFiles)));
}

} // namespace tessaly::host
