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

/// What follows a command's name: operands, and options in the forms "--name value" and "--name=value".
/// All that follows "--" is an operand.
class CommandLine {
public:
    /// Throws for an option that is not among those named, is given twice or lacks its value.
    CommandLine(const QStringList& words, const QStringList& optionNames);

    const QStringList& Operands() const { return operands_; }
    /// Throws unless there is exactly one.
    QString OnlyOperand(const QString& what) const;

    std::optional<QString> Option(const QString& name) const;

private:
    QStringList operands_;
    QMap<QString, QString> options_;
};

/// Writes a line to standard error, after the program's name.
void Say(const QString& message);

} // namespace tessaly::host
