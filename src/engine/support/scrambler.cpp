/*
 * Shifts the bytes of a piece by amounts that depend on a key, undoes that, and looks up the key
 * for report files. `Encrypt` and `Decrypt` step the same `Shift` with the plain byte, which keeps
 * their amounts equal at every position.
 */
#include "engine/support/scrambler.h"

#include "engine/support/settings.h"
#include "platform/os/windows1252.h"

namespace tessaly {
namespace {

constexpr char standardReportKey[] = "Tessaly-RK";
constexpr qsizetype reportKeySize = 10;

/// Each byte is shifted by its position, the sum of the key's bytes and what overflowed from the byte before.
class Shift {
public:
    explicit Shift(QByteArrayView key)
    {
        for (const uchar byte : key)
            base_ += byte;
    }

    qint64 Amount() const { return base_ + carry_; }

    void Pass(uchar plain)
    {
        // With a key whose bytes add up to 65, the first amount is 66: a byte of 200 makes 266, is
        // stored as 10 and carries 1, so the next amount is 67 + 1.
        carry_ = (plain + Amount()) / 256;
        ++base_;
    }

private:
    qint64 base_ = 1;
    qint64 carry_ = 0;
};

} // namespace

QByteArray Encrypt(QByteArrayView plain, QByteArrayView key)
{
    QByteArray bytes = plain.toByteArray();
    Shift shift(key);
    for (char& byte : bytes) {
        const uchar original = byte;
        byte = static_cast<char>(original + shift.Amount());
        shift.Pass(original);
    }
    return bytes;
}

QByteArray Decrypt(QByteArrayView scrambled, QByteArrayView key)
{
    QByteArray bytes = scrambled.toByteArray();
    Shift shift(key);
    for (char& byte : bytes) {
        byte = static_cast<char>(byte - shift.Amount());
        // Must follow the subtraction, as the carry is worked out from the plain byte.
        shift.Pass(byte);
    }
    return bytes;
}

QByteArray odbc_key2()
{
    const QString key = Settings().GetString("Engine", "ReportKey");
    return key.size() == reportKeySize ? ToWindows1252(key) : QByteArray(standardReportKey);
}

} // namespace tessaly
