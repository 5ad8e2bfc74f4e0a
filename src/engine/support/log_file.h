#pragma once

#include <QString>

namespace tessaly {

class Error;

/// A text log for hosts. When its file cannot be made, messages go to standard error.
class LogFile {
public:
    /// The log is `name` with the extension "log": beside the host program for a bare name, named after the
    /// program without one, and in the system's log directory for a `server`.
    /// Unless it is to `append`, an existing log is kept with the extension "bak" and started afresh.
    explicit LogFile(const QString& name = {}, bool server = false, bool append = true);

    /// Writes one line, and answers whether anything was written.
    bool DebugMsg(const QString& text) const;

    /// Writes the time and every field of the error to the file.
    const LogFile& DumpError(const Error& error) const;

    /// The folder of the host program, ending in a separator.
    QString ServerPath() const;

    /// `FName` without its last separator and what follows.
    QString LogPath() const;

    QString FName;
    QString BackupName;
    bool Log2File = false;
    bool Append = true;

private:
    bool BackUpAndEmpty();
    bool AppendToFile(const QString& text) const;
};

} // namespace tessaly
