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

MemoFile::Memo MemoFile::Read(std::uint64_t block)
{
    // Checked before it is multiplied, as a damaged table can hold any number.
    const bool inFile = block <= static_cast<std::uint64_t>(file_.Size() / blockSize_);
    const std::int64_t offset = inFile ? static_cast<std::int64_t>(block) * blockSize_ : 0;
    if (offset < headerSize || offset >= file_.Size())
        RaiseDamaged(file_.Name(), QString("it has no memo at block %1").arg(block));

    if (style_ == MemoStyle::Fpt) {
        const Bytes prefix = file_.Read(offset, prefixSize);
        const bool isText = prefix.BigU32(0) == fptText;
        return {file_.Read(offset + prefixSize, prefix.BigU32(4)).toByteArray(), isText};
    }
    if (style_ == MemoStyle::Counted && offset + prefixSize <= file_.Size()) {
        const Bytes prefix = file_.Read(offset, prefixSize);
        if (prefix.U32(0) == countedSignature)
            return {file_.Read(offset + prefixSize, std::int64_t{prefix.U32(4)} - prefixSize).toByteArray()};
    }
    return {ReadToTerminator(offset)};
}

QByteArray MemoFile::ReadToTerminator(std::int64_t offset)
{
    QByteArray text;
    for (; offset < file_.Size(); offset += usualBlockSize) {
        const Bytes block = file_.Read(offset, std::min<std::int64_t>(usualBlockSize, file_.Size() - offset));
        const auto* end = std::find(block.begin(), block.end(), terminator);
        text.append(block.data(), end - block.begin());
        if (end != block.end())
            break;
    }
    return text;
}

} // namespace tessaly
