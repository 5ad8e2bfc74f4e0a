/*
 * Gives tests files in a temporary directory of their own, optionally as the working directory.
 * File errors in reading and writing fail the test through gtest expectations, and the function
 * still returns.
 */
#include "harness/scratch.h"

#include "engine/support/settings.h"
#include "platform/os/paths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace tessaly::test {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

QString ScratchDirectory::Path(const QString& name) const
{
    return directory_.path() + u'/' + name;
}

QString ScratchDirectory::Write(const QString& name, const QByteArray& content) const
{
    QFile file(Path(name));
    // Opening a file for writing creates no directories, so those in a name such as
    // "drivers/odbcinst.ini" are made first.
    QDir().mkpath(DirectoryOf(file.fileName()));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) << name;
    return file.fileName();
}

QStringList ScratchDirectory::Entries(const QString& below) const
{
    return QDir(Path(below)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

ScratchSettings::ScratchSettings(const QByteArray& settings) : outer_(WorkingDirectory())
{
    Write("DADOV.INI", settings);
    SetWorkingDirectory(Path());
}

ScratchSettings::~ScratchSettings()
{
    // This runs before the base class removes the directory, so the process has left it by then.
    SetWorkingDirectory(outer_);
}

} // namespace tessaly::test
