/*
 * Brings values into their stored form and puts them on the device piece by piece. The `Stored...`
 * functions refuse what does not fit, `Payload` strings their results together as fields, and
 * `RecordWriter` adds version and length and scrambles if told to. Since each piece goes out at
 * once, a failure can leave the beginning of a record on the device.
 */
#include "engine/support/record_writer.h"

#include "engine/support/language.h"
#include "engine/support/record_frame.h"
#include "engine/support/scrambler.h"
#include "platform/os/safe_file.h"
#include "platform/os/windows1252.h"

#include <QFileDevice>

#include <algorithm>
#include <cmath>

namespace tessaly {
namespace {

[[noreturn]] void RefuseNumber(const QByteArray& digits)
{
    throw WriteFailure(tsLangString(Text::NumberTooWide).arg(QString::fromLatin1(digits)));
}

QByteArray RightAligned(const QByteArray& digits, int width)
{
    // A number that overran its width would shift everything behind it: in width 4, 123 becomes "
    // 123" and 12345 is refused.
    if (digits.size() > width)
        RefuseNumber(digits);
    return digits.rightJustified(width);
}

/// Quotes no more of a long text than is needed to find the place.
[[noreturn]] void RefuseText(const QString& text)
{
    constexpr qsizetype context = 30;
    // Called after `FitsWindows1252` has failed, so a character is expected to be found; otherwise
    // `text[at]` would lie past the end.
    const qsizetype at = std::ranges::find_if(text, [](QChar c) { return !ToWindows1252(c); }) - text.begin();
    const QString character = text.mid(at, text[at].isHighSurrogate() ? 2 : 1);
    // For a character at 100 the excerpt covers 70 to 129; for one at 10 it starts at 0.
    const QString excerpt = text.mid(std::max<qsizetype>(at - context, 0), 2 * context);
    throw WriteFailure(tsLangString(Text::TextNotStorable).arg(character, excerpt));
}

} // namespace

QByteArray StoredNumber(qint64 value, int width)
{
    return RightAligned(QByteArray::number(value), width);
}

QByteArray StoredDecimal(double value)
{
    const QByteArray digits = QByteArray::number(value, 'f', RecordFrame::decimalPlaces);
    // The width check would let "inf" and "nan" through, and both would read back as 0. Of finite
    // values, 999999.999 is the largest that fits.
    if (!std::isfinite(value))
        RefuseNumber(digits);
    return RightAligned(digits, RecordFrame::decimalWidth);
}

QByteArray StoredText(const QString& text)
{
    if (!FitsWindows1252(text))
        RefuseText(text);
    return ToWindows1252(text);
}

Payload& Payload::Text(const QString& text)
{
    // A separator inside the text would end the field early and shift all later ones.
    return Add(StoredText(text).replace(RecordFrame::fieldEnd, ' '));
}

Payload& Payload::Logical(bool value)
{
    return Add(value ? "Y" : "N");
}

Payload& Payload::Number(qint64 value, int width)
{
    return Add(StoredNumber(value, width));
}

Payload& Payload::Decimal(double value)
{
    return Add(StoredDecimal(value));
}

Payload& Payload::Add(const QByteArray& field)
{
    // The last field gets its separator too, so an empty text at the end still counts as a stored
    // field.
    bytes_.append(field).append(RecordFrame::fieldEnd);
    return *this;
}

RecordWriter::RecordWriter(QIODevice& file) : file_(file), key_(odbc_key2()) {}

void RecordWriter::WriteRecord(int version, int lengthWidth, const Payload& payload)
{
    WriteVersion(version);
    WritePayload(lengthWidth, payload);
}

void RecordWriter::WritePayload(int lengthWidth, const Payload& payload)
{
    WriteWithLength(lengthWidth, payload.Bytes());
}

void RecordWriter::WriteVersion(int version)
{
    // Padded with zeros, unlike other numbers: version 3 is stored as "03", and 100 is refused.
    FileWrite(StoredNumber(version, RecordFrame::versionWidth).replace(' ', '0'));
}

void RecordWriter::WriteNumber(qint64 value, int width)
{
    FileWrite(StoredNumber(value, width));
}

void RecordWriter::WriteText(int lengthWidth, const QString& text)
{
    WriteWithLength(lengthWidth, StoredText(text));
}

void RecordWriter::WriteClassHeader(const QString& className)
{
    WriteText(RecordFrame::classHeaderWidth, className);
}

void RecordWriter::FileWrite(QByteArrayView piece)
{
    if (scrambling_)
        FileWriteNoEncrypt(Encrypt(piece, key_));
    else
        FileWriteNoEncrypt(piece);
}

void RecordWriter::FileWriteNoEncrypt(QByteArrayView bytes)
{
    if (!bytes.isEmpty() && file_.write(bytes.data(), bytes.size()) != bytes.size()) {
        const auto* device = qobject_cast<const QFileDevice*>(&file_);
        throw WriteFailure(device ? FailureText(*device) : file_.errorString());
    }
}

void RecordWriter::WriteWithLength(int lengthWidth, const QByteArray& piece)
{
    // Counts the stored bytes. Scrambling keeps their number, so the length holds for a protected
    // file as well.
    WriteNumber(piece.size(), lengthWidth);
    FileWrite(piece);
}

} // namespace tessaly
