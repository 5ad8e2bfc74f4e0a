/*
 * Scrambles and unscrambles logins as Windows-1252 bytes with a key that is fetched anew for each
 * call, so both directions need the same `LoginKey` setting.
 */
#include "engine/datasources/sql/stored_login.h"

#include "engine/support/scrambler.h"
#include "engine/support/settings.h"
#include "platform/os/windows1252.h"

namespace tessaly {

QByteArray ODBC_KEY()
{
    constexpr int keyLength = 10;
    const QByteArray key = ToWindows1252(Settings().GetString("Engine", "LoginKey"));
    // A key of any other length is ignored as a whole.
    return key.size() == keyLength ? key : odbc_key2();
}

QByteArray ScrambleLogin(const QString& plain)
{
    return Encrypt(ToWindows1252(plain), ODBC_KEY());
}

QString UnscrambleLogin(const QByteArray& stored)
{
    return FromWindows1252(Decrypt(stored, ODBC_KEY()));
}

} // namespace tessaly
