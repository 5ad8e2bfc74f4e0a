#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

namespace tessaly {

/// The number that the stored characters start with, after blanks; 0 when there is none.
/// Old files have a comma for the point.
double ParseDecimal(QByteArrayView stored);

/// The same without its fraction, and kept within the range of the result.
int ParseNumber(QByteArrayView stored);

/// Raises the error for a report file that is cut off or damaged.
[[noreturn]] void RaiseDamagedFile();

/// A record that has been read. Each call takes the next field; those that an older version lacks read as
/// empty, false and 0. Take several in a braced list or one statement each, never as the arguments of one
/// call, whose order is not defined.
class Record {
public:
    explicit Record(QByteArray payload, int version = 0);

    int Version() const { return version_; }

    QString Text();
    bool Logical();
    int Number();
    double Decimal();
    void Skip(int fields = 1);

    /// Whether all stored fields have been taken.
    bool AtEnd() const { return next_ >= payload_.size(); }

private:
    QByteArrayView NextField();

    QByteArray payload_;
    int version_;
    qsizetype next_ = 0;
};

/// Reads the pieces of a report file with the calls that match those of `RecordWriter`. A piece cut short by
/// the end of the file, and a length or count that is negative or exceeds the rest of it, raise an error.
class RecordReader {
public:
    /// The device must know its size, as a file or a buffer does.
    explicit RecordReader(QIODevice& file);

    /// `ScrambleOnRead`: whether the pieces from here on are scrambled. Off at first.
    void SetScrambling(bool scrambling) { scrambling_ = scrambling; }

    Record ReadRecord(int lengthWidth);

    /// A record that has no version.
    Record ReadPayload(int lengthWidth);

    int ReadVersion();
    int ReadNumber(int width);

    /// A number of children or bytes that follow, checked against the rest of the file.
    int ReadCount(int width);

    QString ReadText(int lengthWidth);
    QString ReadClassHeader();

    /// One piece of exactly that size.
    QByteArray tsFileRead(qint64 size);

    /// Exactly that many bytes that are plain in a protected file too.
    QByteArray ReadPlain(qint64 size);

    qint64 BytesLeft() const;
    /// Where the piece read last, or being read, begins.
    qint64 PieceStart() const { return pieceStart_; }

    /// For plain content that knows its own length, as an embedded image does.
    QIODevice& File() { return file_; }

private:
    QByteArray ReadWithLength(int lengthWidth);

    QIODevice& file_;
    qint64 size_;
    QByteArray key_;
    bool scrambling_ = false;
    qint64 pieceStart_ = 0;
};

} // namespace tessaly
