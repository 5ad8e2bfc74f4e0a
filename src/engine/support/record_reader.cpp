/*
 * Turns the bytes of a report file back into values in two steps: `RecordReader` takes pieces off
 * the device and unscrambles them if told to, then `Record` splits a payload into fields. A
 * piece's size is checked in `ReadPlain` against the rest of the file before it is read. Lengths
 * go through the strict `ParseCount` and values through the lenient `ParseDecimal`, so a bad
 * length stops the reading while a bad value reads as 0.
 */
#include "engine/support/record_reader.h"

#include "engine/support/language.h"
#include "engine/support/record_frame.h"
#include "engine/support/scrambler.h"
#include "platform/os/windows1252.h"
#include "platform/runtime/error.h"

#include <QIODevice>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace tessaly {

double ParseDecimal(QByteArrayView stored)
{
    // `from_chars` accepts neither leading blanks nor a plus sign, so both are passed over: "
    // +1,5" becomes "1,5" here and "1.5" below.
    std::string digits(std::ranges::find_if(stored, [](char c) { return c != ' ' && c != '+'; }),
                       stored.end());
    std::ranges::replace(digits, ',', '.');
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    // `from_chars` also understands "inf" and "nan", which must not reach the callers.
    return std::isfinite(value) ? value : 0;
}

int ParseNumber(QByteArrayView stored)
{
    // Clamped before the cast, because converting a double beyond the range of int is undefined.
    constexpr double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(ParseDecimal(stored), -limit - 1, limit));
}

namespace {

/// A length or a count: a whole number, padded with blanks. Anything else in its place is damage.
int ParseCount(QByteArrayView stored)
{
    while (stored.startsWith(' '))
        stored = stored.sliced(1);
    while (stored.endsWith(' '))
        stored.chop(1);
    int count = -1;
    // The whole trimmed piece must be used up: "  12" gives 12, while "1 2" and "12x" raise the
    // error. A minus sign passes, so callers must catch negative results.
    const auto [end, error] = std::from_chars(stored.begin(), stored.end(), count);
    if (stored.isEmpty() || error != std::errc() || end != stored.end())
        RaiseDamagedFile();
    return count;
}

} // namespace

void RaiseDamagedFile()
{
    throw Error(tsLangString(Text::ReportFileDamaged));
}

Record::Record(QByteArray payload, int version) : payload_(std::move(payload)), version_(version) {}

QString Record::Text()
{
    return FromWindows1252(NextField());
}

bool Record::Logical()
{
    return NextField() == "Y";
}

int Record::Number()
{
    return ParseNumber(NextField());
}

double Record::Decimal()
{
    return ParseDecimal(NextField());
}

void Record::Skip(int fields)
{
    for (int field = 0; field < fields; ++field)
        NextField();
}

QByteArrayView Record::NextField()
{
    if (AtEnd())
        return {};
    const char* first = payload_.cbegin() + next_;
    const QByteArrayView field(first, std::find(first, payload_.cend(), RecordFrame::fieldEnd));
    // The 1 steps over the separator. After a last field without one, `next_` lies one past the
    // payload's size, which `AtEnd` allows for.
    next_ += field.size() + 1;
    return field;
}

RecordReader::RecordReader(QIODevice& file) : file_(file), size_(file.size()), key_(odbc_key2()) {}

Record RecordReader::ReadRecord(int lengthWidth)
{
    // Needs its own statement: the version stands first in the file, and two reads in one argument
    // list could run in either order.
    const int version = ReadVersion();
    return Record(ReadWithLength(lengthWidth), version);
}

Record RecordReader::ReadPayload(int lengthWidth)
{
    return Record(ReadWithLength(lengthWidth));
}

int RecordReader::ReadVersion()
{
    return ReadNumber(RecordFrame::versionWidth);
}

int RecordReader::ReadNumber(int width)
{
    return ParseNumber(tsFileRead(width));
}

int RecordReader::ReadCount(int width)
{
    const int count = ParseCount(tsFileRead(width));
    if (count < 0 || count > BytesLeft())
        RaiseDamagedFile();
    return count;
}

QString RecordReader::ReadText(int lengthWidth)
{
    return FromWindows1252(ReadWithLength(lengthWidth));
}

QString RecordReader::ReadClassHeader()
{
    return ReadText(RecordFrame::classHeaderWidth);
}

QByteArray RecordReader::tsFileRead(qint64 size)
{
    const QByteArray piece = ReadPlain(size);
    return scrambling_ ? Decrypt(piece, key_) : piece;
}

QByteArray RecordReader::ReadPlain(qint64 size)
{
    // Noted before the checks, so that after an error `PieceStart` tells where the damaged piece
    // begins.
    pieceStart_ = file_.pos();
    if (size < 0 || size > BytesLeft())
        RaiseDamagedFile();
    QByteArray bytes = file_.read(size);
    if (bytes.size() != size)
        RaiseDamagedFile();
    return bytes;
}

qint64 RecordReader::BytesLeft() const
{
    return size_ - file_.pos();
}

QByteArray RecordReader::ReadWithLength(int lengthWidth)
{
    return tsFileRead(ParseCount(tsFileRead(lengthWidth)));
}

} // namespace tessaly
