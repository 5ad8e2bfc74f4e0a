#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tessaly::test {

/// The whole file. Fails the test when it cannot be read.
QByteArray ReadFile(const QString& path);

/// An empty directory that goes, with all in it, when the test is over.
class ScratchDirectory {
public:
    /// The path of a file in it; without a name the directory itself, ending in a separator.
    QString Path(const QString& name = {}) const;

    /// Makes the file, and any directories that its name has, and answers its path.
    QString Write(const QString& name, const QByteArray& content = {}) const;

    QByteArray Read(const QString& name) const { return ReadFile(Path(name)); }

    /// The sorted names of all that is in the directory, or in one below it.
    QStringList Entries(const QString& below = {}) const;

private:
    QTemporaryDir directory_;
};

/// A scratch directory that is the working directory while it lives, with a DADOV.INI of this content.
class ScratchSettings : public ScratchDirectory {
public:
    explicit ScratchSettings(const QByteArray& settings = {});
    ~ScratchSettings();

private:
    QString outer_;
};

} // namespace tessaly::test
