#include "platform/dbf/dbf_table.h"

#include "platform/dbf/code_page.h"
#include "platform/dbf/file_error.h"
#include "platform/dbf/file_names.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <numeric>
#include <string_view>

namespace tessaly {
namespace {

constexpr int fixedHeaderSize = 32;
constexpr int descriptorSize = 32;
constexpr char descriptorsEnd = '\r';
constexpr int binaryMemoLength = 4;
constexpr int productionIndexFlag = 0x01;

enum HeaderOffset {
    VersionAt = 0,
    CountAt = 4,
    HeaderLengthAt = 8,
    RecordLengthAt = 10,
    EncryptedAt = 15,
    FlagsAt = 28,
    LanguageAt = 29
};
enum DescriptorOffset { NameSlot = 11, TypeAt = 11, LengthAt = 16, DecimalsAt = 17 };

bool UsesFpt(std::uint8_t version)
{
    return version == 0xF5 || (version >= 0x30 && version <= 0x32);
}

FieldInfo FieldFrom(Bytes descriptor, const CodePage& codePage)
{
    const char letter = descriptor[TypeAt];
    return {codePage.Decode(descriptor.ZeroTerminated(0, NameSlot)).trimmed().toUpper(),
            letter == 'F' ? FieldType::Numeric : static_cast<FieldType>(letter), descriptor.U8(LengthAt),
            descriptor.U8(DecimalsAt)};
}

/// A character field's decimals are the high byte of its length, unless that overshoots the record.
void WidenCharacterFields(std::vector<FieldInfo>& fields, int recordLength)
{
    const auto longLength = [](const FieldInfo& field) {
        return field.length + (field.type == FieldType::Character ? 256 * field.decimals : 0);
    };
    const bool fits =
        std::transform_reduce(fields.begin(), fields.end(), 1, std::plus{}, longLength) <= recordLength;
    for (FieldInfo& field : fields) {
        if (fits)
            field.length = longLength(field);
        if (field.type != FieldType::Numeric)
            field.decimals = 0;
    }
}

/// The number that a field begins with after its padding; 0 when it holds none.
template <class Number>
Number ParseNumber(QByteArrayView stored)
{
    const char* first =
        std::ranges::find_if(stored, [](char c) { return c != ' ' && c != '\0' && c != '+'; });
    Number number{};
    std::from_chars(first, stored.end(), number);
    return std::isfinite(number) ? number : Number{};
}

Date ParseDate(QByteArrayView stored)
{
    if (stored.size() < 8)
        return {};
    return {ParseNumber<int>(stored.first(4)), ParseNumber<int>(stored.sliced(4, 2)),
            ParseNumber<int>(stored.sliced(6, 2))};
}

/// The block that a memo field points at: 0 for none, nothing when it holds something else than a number.
std::optional<std::uint64_t> ParseBlock(QByteArrayView stored)
{
    const auto isPadding = [](char c) { return c == ' ' || c == '\0'; };
    const char* first = std::ranges::find_if_not(stored, isPadding);
    const char* last = std::find_if_not(stored.rbegin(), std::reverse_iterator(first), isPadding).base();
    std::uint64_t block = 0;
    if (first == last)
        return block;
    const auto [end, error] = std::from_chars(first, last, block);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return block;
}

QString ParseText(QByteArrayView stored, const CodePage& codePage)
{
    QString text = codePage.Decode(stored);
    // Some writers pad with zero bytes.
    for (qsizetype at = stored.size() - 1; at >= 0 && stored[at] == '\0'; --at)
        text[at] = u' ';
    return text;
}

} // namespace

DbfTable::DbfTable(const QString& path) : file_(PagedFile::Open(path))
{
    const Bytes header = file_.Read(0, fixedHeaderSize);
    const std::uint8_t version = header.U8(VersionAt);
    const bool encrypted = header.U8(EncryptedAt) == 1;
    hasProductionIndex_ = header.U8(FlagsAt) & productionIndexFlag;
    headerLength_ = header.U16(HeaderLengthAt);
    recordLength_ = header.U16(RecordLengthAt);
    codePage_ = &CodePage::ForLanguageDriver(header.U8(LanguageAt));

    ReadFields();
    if (encrypted)
        RaiseFileError(path, "is encrypted");
    ReadRecordCount();
    if (recordCount_ > 0)
        CheckDeletionMark(1);
    OpenMemoFile(version);
    emptyRecord_.fill(' ', recordLength_);
}

void DbfTable::ReadFields()
{
    const Bytes header = file_.Read(0, headerLength_);
    int at = fixedHeaderSize;
    for (; at + descriptorSize <= headerLength_ && header[at] != descriptorsEnd; at += descriptorSize)
        fields_.push_back(FieldFrom(header.sliced(at, descriptorSize), *codePage_));
    WidenCharacterFields(fields_, recordLength_);

    int end = 1;
    for (const FieldInfo& field : fields_) {
        offsets_.push_back(end);
        end += field.length;
    }
    // A record of any other length would put every record but the first in the wrong place.
    const auto isSound = [](const FieldInfo& field) { return !field.name.isEmpty() && field.length > 0; };
    if (fields_.empty() || end != recordLength_ || !std::ranges::all_of(fields_, isSound))
        RaiseDamaged(FileName(), "its fields don't make up a record");
    CheckHeaderEnd(header, at);
}

/// A header length that is a byte off would shift every field. Behind the terminator writers put nothing, a
/// zero byte, a blank or a further block, and some leave the terminator out; where the header's last byte
/// could be the deletion mark of a first record, the records must fill the file from there on.
void DbfTable::CheckHeaderEnd(Bytes header, int terminator)
{
    const bool terminated = terminator < headerLength_ && header[terminator] == descriptorsEnd;
    const char last = header[headerLength_ - 1];
    const bool consistent =
        terminated ? terminator == headerLength_ - 1 || (last != ' ' && last != '*') || RecordsFillFile()
                   : terminator == headerLength_ && RecordsFillFile();
    if (!consistent)
        RaiseDamaged(FileName(), "its header does not end where it says");
}

/// Whether the stated records end the file, alone or followed by the end mark. The end mark is taken for one
/// wherever it could be: no field of a record ends with it.
bool DbfTable::RecordsFillFile()
{
    constexpr char endMark = '\x1A';
    const std::int64_t records =
        headerLength_ + std::int64_t{file_.Read(0, fixedHeaderSize).U32(CountAt)} * recordLength_;
    const std::int64_t size = file_.Size();
    const bool endsInMark = size > 0 && file_.Read(size - 1, 1)[0] == endMark;
    return size == records + (endsInMark ? 1 : 0);
}

void DbfTable::CheckDeletionMark(RecordNumber record)
{
    if (record == markedRecord_)
        return;
    const char mark = file_.Read(headerLength_ + std::int64_t{record - 1} * recordLength_, 1)[0];
    if (mark != ' ' && mark != '*')
        RaiseDamaged(FileName(), QString("its record %1 does not begin with a deletion mark").arg(record));
    markedRecord_ = record;
}

void DbfTable::ReadRecordCount()
{
    const Bytes header = file_.Read(0, fixedHeaderSize);
    if (header.U16(HeaderLengthAt) != headerLength_ || header.U16(RecordLengthAt) != recordLength_)
        RaiseFileError(FileName(), "was given other fields while it was open");
    const RecordNumber count = header.U32(CountAt);
    if (headerLength_ + std::int64_t{count} * recordLength_ > file_.Size())
        RaiseDamaged(FileName(), QString("it is too short for its %1 records").arg(count));
    recordCount_ = count;
    markedRecord_ = 0;
    checkedGeneration_ = file_.Generation();
}

void DbfTable::OpenMemoFile(std::uint8_t version)
{
    if (std::ranges::find(fields_, FieldType::Memo, &FieldInfo::type) == fields_.end())
        return;
    constexpr std::uint8_t countedMemos = 0x08;
    if (UsesFpt(version))
        memos_.emplace(FindCompanion(FileName(), ".FPT"), MemoStyle::Fpt);
    else
        memos_.emplace(FindCompanion(FileName(), ".DBT"),
                       version & countedMemos ? MemoStyle::Counted : MemoStyle::Terminated);
}

bool DbfTable::Refresh()
{
    if (memos_)
        memos_->Refresh();
    file_.Refresh();
    if (file_.Generation() == checkedGeneration_)
        return false;
    ReadRecordCount();
    return true;
}

Bytes DbfTable::Stored(RecordNumber record, int offset, int length)
{
    if (!Holds(record))
        return QByteArrayView(emptyRecord_).first(length);
    CheckDeletionMark(record);
    return file_.Read(headerLength_ + std::int64_t{record - 1} * recordLength_ + offset, length);
}

MemoFile::Memo DbfTable::ReadMemo(RecordNumber record, std::size_t field)
{
    const Bytes stored = Stored(record, offsets_[field], fields_[field].length);
    const bool isBinary = stored.size() == binaryMemoLength && stored != "    ";
    const auto block = isBinary ? stored.U32(0) : ParseBlock(stored);
    if (!block)
        RaiseDamaged(FileName(), QString("its memo field %1 holds \"%2\" in record %3")
                                     .arg(fields_[field].name, codePage_->Decode(stored).trimmed(),
                                          QString::number(record)));
    return *block == 0 ? MemoFile::Memo{} : memos_->Read(*block, record);
}

Value DbfTable::Get(RecordNumber record, std::size_t field)
{
    const FieldInfo& info = fields_[field];
    const Bytes stored = Stored(record, offsets_[field], info.length);
    switch (info.type) {
    case FieldType::Character: return ParseText(stored, *codePage_);
    case FieldType::Numeric:
        return Number{ParseNumber<double>(stored), info.length, std::min(info.decimals, Number::maxDecimals)};
    case FieldType::Date: return ParseDate(stored);
    case FieldType::Logical: return std::string_view("TtYy").find(stored[0]) != std::string_view::npos;
    case FieldType::Memo: {
        const MemoFile::Memo memo = ReadMemo(record, field);
        return (memo.isText ? *codePage_ : CodePage::Ansi()).Decode(memo.bytes);
    }
    }
    return {};
}

QByteArray DbfTable::GetBytes(RecordNumber record, std::size_t field)
{
    return fields_[field].type == FieldType::Memo
               ? ReadMemo(record, field).bytes
               : Stored(record, offsets_[field], fields_[field].length).toByteArray();
}

bool DbfTable::IsDeleted(RecordNumber record)
{
    return Stored(record, 0, 1)[0] == '*';
}

} // namespace tessaly
