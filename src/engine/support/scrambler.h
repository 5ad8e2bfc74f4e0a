#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The scrambler of protected reports and stored logins. It is part of the file format and keeps out the
// curious; it is no encryption.

namespace tessaly {

/// Each call starts afresh, so a text must be unscrambled in the very pieces it was scrambled in.
QByteArray Encrypt(QByteArrayView plain, QByteArrayView key);
QByteArray Decrypt(QByteArrayView scrambled, QByteArrayView key);

/// The key of report files: the setting `ReportKey` if that has 10 characters, else the standard one.
/// A report can be read only under the key it was written with, even when it has no password.
QByteArray odbc_key2();

} // namespace tessaly
