#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace tessaly {

/// The one exception type of the library. The error dialog shows `Description`, or `SubCodeText` when
/// that is empty; the other fields add detail for a log.
class Error : public std::exception {
public:
    Error() = default;
    explicit Error(QString description, QString subCodeText = {});

    /// `Description`, or `SubCodeText` when there is no description.
    const QString& Message() const;

    /// `Message` in UTF-8.
    const char* what() const noexcept override;

    QString Description;
    QString SubCodeText;
    QString SubSystem;
    QString Operation;
    QString FileName;
    int SubCode = 0;
    int OsCode = 0;

private:
    mutable QByteArray what_;
};

} // namespace tessaly
