/*
 * Writes a DBF table and, when the structure has a memo field, a DBT or FPT file beside it. The
 * constructor writes a provisional header, Add appends one record of fixed width, and Finish
 * rewrites the header once the record count is known. Memo texts gather in memos_ meanwhile and
 * reach the disk only in Finish, so a writer must be finished to leave a usable pair. version_
 * selects the memo layout throughout.
 */
#include "harness/dbf_writer.h"

#include "harness/put_bytes.h"
#include "platform/dbf/dbf_driver.h"
#include "platform/os/paths.h"
#include "platform/os/safe_file.h"
#include "platform/os/windows1252.h"
#include "platform/runtime/error.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace tessaly::test {
namespace {

constexpr int blockSize = 512;
constexpr char terminatedMemos = '\x83';
constexpr char countedMemos = '\x8B';
constexpr char fptMemos = '\xF5';

} // namespace

std::vector<FieldInfo> Structure(const QString& fields)
{
    std::vector<FieldInfo> structure;
    for (const QString& field : fields.split(',')) {
        const QStringList words = field.simplified().split(' ');
        const auto type = static_cast<FieldType>(words.at(1).front().toLatin1());
        // Applies when no length is given, so a bare C or N field is 10 wide, like a memo's block
        // number.
        const int usualLength = type == FieldType::Date ? 8 : type == FieldType::Logical ? 1 : 10;
        structure.push_back({words[0].toUpper(), type, words.size() > 2 ? words[2].toInt() : usualLength,
                             words.value(3).toInt()});
    }
    return structure;
}

DbfWriter::DbfWriter(const QString& path, const QString& driver, std::vector<FieldInfo> fields)
    : file_(path), fields_(std::move(fields))
{
    if (std::ranges::count(fields_, FieldType::Memo, &FieldInfo::type) > 0) {
        const DbfDriver kind = DbfDriverNamed(driver);
        version_ = kind == DbfDriver::Ntx   ? terminatedMemos
                   : kind == DbfDriver::Cdx ? fptMemos
                                            : countedMemos;
        // Reserves block 0 for the memo file's header, which Finish fills in. The first memo
        // therefore gets block 1.
        memos_.fill(0, blockSize);
    }
    if (!file_.open(QIODevice::WriteOnly))
        throw Error("Can't write " + path);
    file_.write(Header());
}

QByteArray DbfWriter::Header() const
{
    QByteArray header(32, 0);
    // Starts at 1 for the deletion mark in front of the fields.
    int recordLength = 1;
    for (const FieldInfo& field : fields_) {
        QByteArray descriptor = field.name.toLatin1().leftJustified(32, 0);
        descriptor[11] = static_cast<char>(field.type);
        // Length and decimals share two bytes: N 10 2 gives 522, stored as 0A 02. A text field
        // longer than 255 carries the high byte of its length in the place of the decimals.
        PutLittle(descriptor, 16, 2, field.length + 256 * field.decimals);
        header += descriptor;
        recordLength += field.length;
    }
    header += '\r';
    header[0] = version_;
    PutText(header, 1, "\x64\x01\x01");
    PutLittle(header, 4, 4, count_);
    // The size includes the closing '\r', so it is taken after that has been appended: 161 bytes
    // for four fields.
    PutLittle(header, 8, 2, header.size());
    PutLittle(header, 10, 2, recordLength);
    header[29] = 0x03;
    return header;
}

qsizetype DbfWriter::AddMemo(const QByteArray& text)
{
    QByteArray prefix(8, 0);
    if (version_ == fptMemos) {
        PutBig(prefix, 0, 4, 1);
        PutBig(prefix, 4, 4, text.size());
    } else {
        PutLittle(prefix, 0, 4, 0x0008FFFF);
        // This layout counts the prefix in the length, while the FPT one above counts the text
        // alone.
        PutLittle(prefix, 4, 4, text.size() + 8);
    }
    const qsizetype block = memos_.size() / blockSize;
    memos_ += version_ == terminatedMemos ? text + "\x1A\x1A" : prefix + text;
    // Fills up to a whole block, which keeps the division above exact. At 525 bytes, -525 & 511
    // adds 499 and makes 1024; a full block gets nothing.
    memos_.append(-memos_.size() & (blockSize - 1), '\0');
    return block;
}

QByteArray DbfWriter::Stored(const FieldInfo& field, const Value& value)
{
    if (value.IsNil())
        return {};
    switch (field.type) {
    case FieldType::Character: return ToWindows1252(value.AsText());
    case FieldType::Numeric:
        // A number that is too wide isn't cut: 12345.678 in N 7 2 becomes the eight characters
        // 12345.68, which Add refuses.
        return QByteArray::number(value.AsDouble(), 'f', field.decimals).rightJustified(field.length);
    case FieldType::Date: return DToS(value.AsDate()).toLatin1();
    case FieldType::Logical: return value.AsLogical() ? "T" : "F";
    case FieldType::Memo:
        return QByteArray::number(AddMemo(ToWindows1252(value.AsText()))).rightJustified(field.length);
    }
    return {};
}

void DbfWriter::Add(const Row& row, bool deleted)
{
    QByteArray record = deleted ? "*" : " ";
    for (std::size_t index = 0; index < fields_.size(); ++index) {
        const FieldInfo& field = fields_[index];
        const QByteArray stored = Stored(field, index < row.size() ? row[index] : Value());
        // The record is written only after all its fields fit, so an error leaves no partial row
        // in the table.
        if (stored.size() > field.length)
            throw Error(QString("\"%1\" doesn't fit into %2").arg(FromWindows1252(stored), field.name));
        record += stored.leftJustified(field.length);
    }
    file_.write(record);
    ++count_;
}

void DbfWriter::Finish()
{
    file_.write("\x1A");
    file_.seek(0);
    // The fields are unchanged, so this header has the length of the provisional one and covers it
    // exactly.
    file_.write(Header());
    bool written = file_.flush();
    file_.close();

    if (version_ == fptMemos) {
        // The number of blocks in use is also the number of the next free one.
        PutBig(memos_, 0, 4, memos_.size() / blockSize);
        PutBig(memos_, 6, 2, blockSize);
    } else if (!memos_.isEmpty()) {
        PutLittle(memos_, 0, 4, memos_.size() / blockSize);
        PutLittle(memos_, 20, 2, blockSize);
    }
    if (!memos_.isEmpty())
        written &=
            ReplaceFile(WithExtension(file_.fileName(), version_ == fptMemos ? ".fpt" : ".dbt"), memos_);
    if (!written)
        throw Error("Can't write " + file_.fileName());
}

QString MakeTable(const QString& path, const QString& driver, const std::vector<FieldInfo>& fields,
                  const std::vector<Row>& rows, const std::vector<RecordNumber>& deleted)
{
    DbfWriter writer(path, driver, fields);
    RecordNumber record = 0;
    // Record numbers start at 1, so `deleted` names the first row as 1.
    for (const Row& row : rows)
        writer.Add(row, std::ranges::count(deleted, ++record) > 0);
    writer.Finish();
    return path;
}

} // namespace tessaly::test
