#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tessaly {

/// One INI file, read again only when it has changed on disk. Names are matched without regard to case; a
/// change leaves every other line of the file as it was. What is missing reads as the default, and so does a
/// file that cannot be read: a pipe, a device or one of more than a few megabytes. A failed write answers
/// false.
class tsIniFileSpec {
public:
    struct Entry {
        QString key;
        QString value;

        bool operator==(const Entry&) const = default;
    };

    /// A relative name is taken from the current directory.
    explicit tsIniFileSpec(const QString& fileName);

    const QString& FullPath() const { return path_; }

    /// Makes the file, or empties it. Refuses the base name "WIN".
    bool Create() const;

    /// The value without the blanks or quotes around it.
    QString GetString(const QString& section, const QString& key, const QString& fallback = {}) const;
    QString GetStringUpper(const QString& section, const QString& key, const QString& fallback = {}) const;

    /// The number that the value starts with; 0 when it is absent, negative or no number.
    int GetInt(const QString& section, const QString& key) const;

    /// The section's keys and values in file order.
    std::vector<Entry> GetSection(const QString& section) const;

    /// No value deletes the key. A line break cannot be stored and fails.
    bool WriteString(const QString& section, const QString& key, const std::optional<QString>& value) const;
    bool WriteInt(const QString& section, const QString& key, int value) const;

    bool DeleteEntry(const QString& section, const QString& key) const;
    bool DeleteSection(const QString& section) const;

private:
    QString path_;
};

/// Where the settings, the label formats and the help are: the host program's folder, ending in a separator.
QString WorkingDirectory();

/// Puts another folder in place of the host program's; an empty name goes back to that.
void SetWorkingDirectory(const QString& directory);

/// DADOV.INI in the working directory.
tsIniFileSpec Settings();

/// The folders that the settings give for tables and for reports, else the current directory.
/// No separator is appended.
QString DefaultDataPath();
QString DefaultReportPath();

} // namespace tessaly
