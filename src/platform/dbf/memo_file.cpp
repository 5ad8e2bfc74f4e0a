#include "platform/dbf/memo_file.h"

#include "platform/dbf/file_error.h"

#include <algorithm>

namespace tessaly {
namespace {

constexpr int headerSize = 512;
constexpr int usualBlockSize = 512;
constexpr int prefixSize = 8;
constexpr std::uint32_t countedSignature = 0x0008FFFF;
constexpr std::uint32_t fptText = 1;
constexpr char terminator = '\x1A';
/// Far beyond what any writer puts in one memo, but a damaged file can claim any length, or hold gigabytes of
/// nothing without an end mark.
constexpr std::int64_t longestMemo = std::int64_t{64} << 20;

int BlockSize(PagedFile& file, MemoStyle style)
{
    if (style == MemoStyle::Fpt)
        return file.Read(6, 2).BigU16(0);
    const int stated = style == MemoStyle::Counted ? file.Read(20, 2).U16(0) : 0;
    return stated != 0 ? stated : usualBlockSize;
}

} // namespace

MemoFile::MemoFile(const QString& path, MemoStyle style)
    : file_(PagedFile::Open(path)), style_(style), blockSize_(BlockSize(file_, style))
{
    if (blockSize_ == 0)
        RaiseDamaged(path, "it has no block size");
}

MemoFile::Memo MemoFile::Read(std::uint64_t block, RecordNumber record)
{
    // Checked before it is multiplied, as a damaged table can hold any number.
    const bool inFile = block <= static_cast<std::uint64_t>(file_.Size() / blockSize_);
    const std::int64_t offset = inFile ? static_cast<std::int64_t>(block) * blockSize_ : 0;
    if (offset < headerSize || offset >= file_.Size())
        RaiseDamaged(file_.Name(), QString("it has no memo at block %1").arg(block));

    const auto [end, mayLackEndMark] = RoomAt(offset);
    const auto complain = [&](const QString& complaint) {
        RaiseDamaged(file_.Name(),
                     QString("the memo of record %1, at block %2, %3").arg(record).arg(block).arg(complaint));
    };
    const QString pastTheLimit =
        QString("is longer than the %1 MiB that one memo may hold").arg(longestMemo >> 20);
    const auto counted = [&](std::int64_t length) {
        if (length < 0 || length > file_.Size() - offset - prefixSize)
            complain("is longer than the file holds for it");
        if (length > end - offset - prefixSize)
            complain(pastTheLimit);
        return file_.Read(offset + prefixSize, length).toByteArray();
    };
    if (style_ == MemoStyle::Fpt) {
        const Bytes prefix = file_.Read(offset, prefixSize);
        const bool isText = prefix.BigU32(0) == fptText;
        return {counted(prefix.BigU32(4)), isText};
    }
    if (style_ == MemoStyle::Counted && offset + prefixSize <= file_.Size()) {
        const Bytes prefix = file_.Read(offset, prefixSize);
        if (prefix.U32(0) == countedSignature)
            return {counted(std::int64_t{prefix.U32(4)} - prefixSize)};
    }
    auto text = ReadToTerminator(offset, end);
    if (!text && mayLackEndMark)
        text = file_.Read(offset, end - offset).toByteArray();
    if (!text)
        complain(end < file_.Size() ? pastTheLimit : QString("has no end mark"));
    return {*text};
}

MemoFile::Room MemoFile::RoomAt(std::int64_t offset)
{
    const Bytes header = file_.Read(0, 4);
    const std::int64_t nextFree = style_ == MemoStyle::Fpt ? header.BigU32(0) : header.U32(0);
    const std::int64_t used = nextFree * blockSize_;
    // A mark or a length within the file wins over the header's next free block, which some writers forget to
    // move on when a memo grows, and which may then point into the middle of one.
    const std::int64_t end = std::min(file_.Size(), offset + longestMemo);
    // A header that does not reach the memo is stale or was never kept; some writers then leave out the end
    // mark of the last memo.
    if (used <= offset)
        return {end, end == file_.Size()};
    // The last memo may also end where its writer stopped, in a last block that it cut short; a file of
    // whole blocks that ends without the mark has lost it.
    return {end, end == file_.Size() && file_.Size() % blockSize_ != 0};
}

std::optional<QByteArray> MemoFile::ReadToTerminator(std::int64_t offset, std::int64_t end)
{
    QByteArray text;
    for (; offset < end; offset += usualBlockSize) {
        const Bytes block = file_.Read(offset, std::min<std::int64_t>(usualBlockSize, end - offset));
        const auto* found = std::find(block.begin(), block.end(), terminator);
        text.append(block.data(), found - block.begin());
        if (found != block.end())
            return text;
    }
    return std::nullopt;
}

} // namespace tessaly
