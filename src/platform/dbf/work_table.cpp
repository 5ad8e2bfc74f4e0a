/*
 * Stores a table's records in one scratch file and its memo texts in another. The constructor
 * turns the field list into a blank record and the byte offsets within it; reads and writes find a
 * field through those offsets and convert it by type. A record has to be appended, as a copy of
 * the blank one, before its fields can be written.
 */
#include "platform/dbf/work_table.h"

#include "platform/dbf/code_page.h"
#include "platform/dbf/file_error.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tessaly {
namespace {

// What a record holds for a memo field: where its text lies in the memo file, in bytes. A blank
// place has size 0 and stands for empty text.
struct MemoPlace {
    std::int64_t offset = 0;
    std::int64_t size = 0;
};

template <class Plain>
QByteArrayView BytesOf(const Plain& plain)
{
    return {reinterpret_cast<const char*>(&plain), sizeof plain};
}

QByteArrayView BytesOf(const QString& text)
{
    return {reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype{sizeof(QChar)}};
}

template <class Plain>
Plain From(QByteArrayView bytes)
{
    Plain plain;
    std::memcpy(&plain, bytes.data(), sizeof plain);
    return plain;
}

QString TextFrom(QByteArrayView bytes)
{
    QString text(bytes.size() / qsizetype{sizeof(QChar)}, Qt::Uninitialized);
    std::ranges::copy(bytes, reinterpret_cast<char*>(text.data()));
    return text;
}

/// Empty for a field that can't be stored.
QByteArray EmptyForm(const FieldInfo& field)
{
    switch (field.type) {
    // Two bytes for each character. A length of 0 or less gives no bytes, which the constructor
    // turns down.
    case FieldType::Character: return BytesOf(QString(std::max(field.length, 0), u' ')).toByteArray();
    case FieldType::Numeric: return BytesOf(0.0).toByteArray();
    case FieldType::Date: return BytesOf(Date{}).toByteArray();
    case FieldType::Logical: return BytesOf(false).toByteArray();
    case FieldType::Memo: return BytesOf(MemoPlace{}).toByteArray();
    }
    return {};
}

} // namespace

WorkTable::WorkTable(const QString& name, std::vector<FieldInfo> fields)
    : records_(PagedFile::Scratch(name)), memos_(PagedFile::Scratch(name)), offsets_{0}
{
    fields_ = std::move(fields);
    if (fields_.empty())
        RaiseFileError(name, "can't be created without fields");
    for (FieldInfo& field : fields_) {
        field.name = field.name.trimmed().toUpper();
        const QByteArray empty = EmptyForm(field);
        if (field.name.isEmpty() || empty.isEmpty())
            RaiseFileError(name, QString("can't be created with the field \"%1\"").arg(field.name));
        emptyRecord_ += empty;
        // There is one entry more than there are fields, so the entry after a field's own marks
        // its end. Character 10, Numeric and Logical give 0, 20, 28 and 29.
        offsets_.push_back(emptyRecord_.size());
    }
}

const CodePage& WorkTable::TextCodePage() const
{
    return CodePage::Ansi();
}

std::int64_t WorkTable::OffsetOf(RecordNumber record, std::size_t field) const
{
    // Records count from 1: with 29 bytes to a record, the field at offset 20 of record 3 starts
    // at 2 * 29 + 20 = 78.
    return std::int64_t{record - 1} * emptyRecord_.size() + offsets_[field];
}

QByteArrayView WorkTable::EmptyField(std::size_t field) const
{
    return QByteArrayView(emptyRecord_).sliced(offsets_[field], offsets_[field + 1] - offsets_[field]);
}

Value WorkTable::Get(RecordNumber record, std::size_t field)
{
    const FieldInfo& info = fields_[field];
    const QByteArrayView empty = EmptyField(field);
    // A record number that isn't held reads as blank fields, whereas Put raises an error for it.
    const Bytes stored = Holds(record) ? records_.Read(OffsetOf(record, field), empty.size()) : Bytes(empty);
    switch (info.type) {
    case FieldType::Character: return TextFrom(stored);
    case FieldType::Numeric: return Number{From<double>(stored), info.length, info.decimals};
    case FieldType::Date: return From<Date>(stored);
    case FieldType::Logical: return From<bool>(stored);
    case FieldType::Memo: {
        const auto place = From<MemoPlace>(stored);
        return TextFrom(memos_.Read(place.offset, place.size));
    }
    }
    return {};
}

QByteArray WorkTable::GetBytes(RecordNumber record, std::size_t field)
{
    return TextCodePage().Encode(Get(record, field).ToText()).value_or(QByteArray());
}

void WorkTable::Put(RecordNumber record, std::size_t field, const Value& value)
{
    if (!Holds(record))
        RaiseFileError(FileName(), "has no current record to write to");
    const auto write = [&](QByteArrayView bytes) { records_.Write(OffsetOf(record, field), bytes); };
    if (value.IsNil())
        return write(EmptyField(field));

    const FieldInfo& info = fields_[field];
    switch (info.type) {
    // Padding and cutting to exactly the field's length keeps the write out of the next field: at
    // length 5, "ab" gains three spaces and "abcdefg" becomes "abcde".
    case FieldType::Character: return write(BytesOf(value.AsText().leftJustified(info.length, u' ', true)));
    case FieldType::Numeric: return write(BytesOf(value.AsDouble()));
    case FieldType::Date: return write(BytesOf(value.AsDate()));
    case FieldType::Logical: return write(BytesOf(value.AsLogical()));
    case FieldType::Memo: {
        const QByteArrayView text = BytesOf(value.AsText());
        // The size before appending is where the new text will start. Earlier text of the field
        // stays in the memo file, no longer referred to.
        const MemoPlace place{memos_.Size(), text.size()};
        memos_.Append(text);
        return write(BytesOf(place));
    }
    }
}

void WorkTable::Append()
{
    records_.Write(OffsetOf(recordCount_ + 1, 0), emptyRecord_);
    ++recordCount_;
}

void WorkTable::Zap()
{
    // Both files go together, since places in the memo file are kept only in the records. The
    // field layout stays.
    records_ = PagedFile::Scratch(FileName());
    memos_ = PagedFile::Scratch(FileName());
    recordCount_ = 0;
}

} // namespace tessaly
