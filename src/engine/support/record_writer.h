#pragma once

#include "platform/runtime/error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

namespace tessaly {

/// Raised when a report file cannot be written, or a value cannot be stored in it. The description says
/// which.
class WriteFailure : public Error {
public:
    explicit WriteFailure(const QString& description) : Error(description) {}
};

// How values are stored. Each raises `WriteFailure` for a value that would not read back.

/// Right-aligned in the width.
QByteArray StoredNumber(qint64 value, int width);
/// Right-aligned in 10 characters, with three decimals after a point.
QByteArray StoredDecimal(double value);
/// In Windows-1252.
QByteArray StoredText(const QString& text);

/// The fields of one record, in order:
///
///     file.WriteRecord(3, 5, Payload().Number(nBandType, 5).Logical(lFixedSize).Text(cCaption));
class Payload {
public:
    /// The field separator cannot be stored and becomes a blank.
    Payload& Text(const QString& text);
    Payload& Logical(bool value);
    Payload& Number(qint64 value, int width);
    Payload& Decimal(double value);

    const QByteArray& Bytes() const { return bytes_; }

private:
    Payload& Add(const QByteArray& field);

    QByteArray bytes_;
};

/// Writes the pieces of a report file. Each piece is scrambled by itself, so `RecordReader` must take them
/// with the matching calls. Every failure raises `WriteFailure`.
class RecordWriter {
public:
    explicit RecordWriter(QIODevice& file);

    /// `ScrambleOnWrite`: whether the pieces from here on are scrambled. Off at first.
    void SetScrambling(bool scrambling) { scrambling_ = scrambling; }

    /// A whole record: its version, its length in `lengthWidth` characters, its fields.
    void WriteRecord(int version, int lengthWidth, const Payload& payload);

    /// A record that has no version.
    void WritePayload(int lengthWidth, const Payload& payload);

    void WriteVersion(int version);

    /// A count, a type code or any other number that stands outside a record.
    void WriteNumber(qint64 value, int width);

    /// A text outside a record: its length, then the text, in which every character may occur.
    void WriteText(int lengthWidth, const QString& text);

    /// The name in front of a record whose class varies.
    void WriteClassHeader(const QString& className);

    /// One piece, as it is given.
    void FileWrite(QByteArrayView piece);

    /// Bytes that stay plain in a protected file too.
    void FileWriteNoEncrypt(QByteArrayView bytes);

private:
    void WriteWithLength(int lengthWidth, const QByteArray& piece);

    QIODevice& file_;
    QByteArray key_;
    bool scrambling_ = false;
};

} // namespace tessaly
