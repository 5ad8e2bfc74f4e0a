#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaly::host {

enum ExitCode { Success = 0, Failure = 1, WrongUsage = 2 };

/// Thrown for a command line that makes no sense, before anything has been done.
struct UsageError {
    QString message;
};

/// What a command takes.
struct Syntax {
    enum Reports { One, Any };

    Reports reports;
    const char* options; ///< Their names, with blanks between them.
};

/// What follows a command's name: reports, and options in the forms "--name value" and "--name=value".
/// All that follows "--" is a report.
class CommandLine {
public:
    /// Throws for a wrong number of reports, and for an option that is unknown, repeated or without a value.
    CommandLine(const QStringList& words, const Syntax& syntax);

    const QStringList& Reports() const { return reports_; }
    /// That of a command which takes one.
    const QString& Report() const { return reports_.front(); }

    std::optional<QString> Option(const QString& name) const;

private:
    QStringList reports_;
    QMap<QString, QString> options_;
};

/// Writes a line to standard error, after the program's name.
void Say(const QString& message);

} // namespace tessaly::host
