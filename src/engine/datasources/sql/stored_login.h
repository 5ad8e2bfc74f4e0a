#pragma once

#include <QByteArray>
#include <QString>

// A query keeps its user id and password scrambled, in memory and in the report file.

namespace tessaly {

/// The key of stored logins: the setting `LoginKey` if that has 10 characters, else the key of report files.
QByteArray ODBC_KEY();

QByteArray ScrambleLogin(const QString& plain);
QString UnscrambleLogin(const QByteArray& stored);

} // namespace tessaly
