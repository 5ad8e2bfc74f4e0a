/*
 * Reads an MDX index file, which can hold several orders, into one MdxTree per tag. ReadMdxFile
 * checks the file header and walks the tag table; each tree takes its key type, sizes and
 * expressions from the tag's own header, and ReadNode later turns a block into an IndexNode.
 * Number and date keys become eight sortable bytes on the way, so that stored and sought keys
 * compare alike. A view from PagedFile::Read lasts only until the next Read, which fixes the order
 * of some steps.
 */
#include "platform/dbf/code_page.h"
#include "platform/dbf/file_error.h"
#include "platform/dbf/index_tree.h"
#include "platform/dbf/order.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <string>

namespace tessaly {
namespace {

constexpr std::int64_t pageSize = 512;
constexpr int tagEntrySize = 32;
constexpr int expressionSlot = 220;
constexpr int numberKeyLength = 12;
constexpr int dateKeyLength = 8;
constexpr double lastDay = 5373484;
// An empty date gets a key one past lastDay, so it sorts after the days up to there.
constexpr double emptyDay = lastDay + 1;

enum FileOffset { VersionAt = 0, BlockPagesAt = 20, TagCountAt = 28, TagTableAt = 544 };
enum TagEntryOffset { HeaderPageAt = 0, NameAt = 4, NameSlot = 11 };
enum TagOffset {
    RootAt = 0,
    OptionsAt = 8,
    KeyTypeAt = 9,
    KeyLengthAt = 12,
    ItemSizeAt = 18,
    UniqueAt = 23,
    KeyTextAt = 24,
    HasForAt = 245,
    ForTextAt = 762,
};
enum Option { Descending = 0x08, Unique = 0x40 };
enum NodeOffset { CountAt = 0, ItemsAt = 8 };

/// A biased exponent, a sign and twenty decimal digits after the point, two to a byte.
double DecodeNumber(Bytes key)
{
    // For example, a first byte of 0x36, a clear sign bit and digit bytes 0x12 0x50 followed by
    // zeros give "0.1250...e2", which is 12.5.
    constexpr int exponentBias = 0x34;
    std::string text = key.U8(1) & 0x80 ? "-0." : "0.";
    for (int at = 2; at < numberKeyLength; ++at) {
        text += static_cast<char>('0' + (key.U8(at) >> 4));
        text += static_cast<char>('0' + (key.U8(at) & 0x0F));
    }
    text += 'e' + std::to_string(key.U8(0) - exponentBias);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

class MdxTree final : public IndexTree {
public:
    MdxTree(const std::shared_ptr<PagedFile>& file, const QByteArray& tagEntry, std::int64_t blockSize,
            const CodePage& codePage)
        : IndexTree(file), header_(Bytes(tagEntry).U32(HeaderPageAt) * pageSize), blockSize_(blockSize)
    {
        // Reads two bytes more than the key text needs, so that HasForAt, at 24 + 220 + 1 = 245,
        // is still inside.
        const Bytes header = file->Read(header_, KeyTextAt + expressionSlot + 2);
        const char letter = header[KeyTypeAt];
        keyLength_ = header.U16(KeyLengthAt);
        itemSize_ = header.U16(ItemSizeAt);
        if (letter == 'C' && keyLength_ > 0)
            keyType_ = ValueType::Text;
        else if ((letter == 'N' || letter == 'F') && keyLength_ == numberKeyLength)
            keyType_ = ValueType::Number;
        else if (letter == 'D' && keyLength_ == dateKeyLength)
            keyType_ = ValueType::Date;
        // The 4 bytes are the page or record number in front of each key.
        Require(keyType_ != ValueType::Nil && itemSize_ >= keyLength_ + 4, "a tag has no MDX header");

        info_.name = codePage.Decode(Bytes(tagEntry).ZeroTerminated(NameAt, NameSlot)).trimmed().toUpper();
        info_.unique = (header.U8(OptionsAt) & Unique) || header.U8(UniqueAt) != 0;
        info_.descending = header.U8(OptionsAt) & Descending;
        info_.keyText = codePage.Decode(header.ZeroTerminated(KeyTextAt, expressionSlot)).trimmed();
        if (header.U8(HasForAt) == 1) {
            // This second Read may replace the bytes behind `header`, so it comes after their last
            // use.
            const Bytes forText = file->Read(header_ + ForTextAt, expressionSlot);
            info_.forText = codePage.Decode(forText.ZeroTerminated(0, expressionSlot)).trimmed();
        }
    }

    // Read anew on each call, so a root that another program has moved is found once the file is
    // refreshed.
    std::uint32_t Root() const override { return file_->Read(header_ + RootAt, 4).U32(0); }

    IndexNode ReadNode(std::uint32_t address) const override
    {
        // Addresses count units of 512 bytes, so 2 is the lowest to pass: 1024 is above 544, while
        // 512 is not.
        Require(address * pageSize > TagTableAt, "a page lies in its header");
        const Bytes block = file_->Read(address * pageSize, blockSize_);
        // With 3 items of 16 bytes the items end at 8 + 48 = 56, and an interior node has its last
        // pointer in bytes 56 to 59.
        const std::int64_t itemsEnd = ItemsAt + std::int64_t{block.U32(CountAt)} * itemSize_;
        Require(itemsEnd <= blockSize_, "a page has too many keys");

        // Only an interior node has a pointer after its last key.
        const std::uint32_t lastChild = itemsEnd + 4 <= blockSize_ ? block.U32(itemsEnd) : 0;
        IndexNode node;
        for (std::int64_t at = ItemsAt; at < itemsEnd; at += itemSize_) {
            const QByteArray key = Comparable(block.sliced(at + 4, keyLength_));
            if (lastChild != 0)
                node.AddChild(block.U32(at), key);
            else
                node.AddEntry(block.U32(at), key);
        }
        if (lastChild != 0)
            node.AddChild(lastChild, {});
        return node;
    }

    QByteArray NumberKey(double number) const override { return BinaryKey(Significant(number)); }
    QByteArray DateKey(Date date) const override
    {
        return BinaryKey(date.IsEmpty() ? emptyDay : date.JulianDay());
    }

private:
    QByteArray Comparable(Bytes key) const
    {
        // A stored number goes through NumberKey just as a sought one does, so both are cut to the
        // same digits.
        if (keyType_ == ValueType::Number)
            return NumberKey(DecodeNumber(key));
        // A stored day beyond emptyDay, or one that is NaN, gets the key of an empty date.
        if (keyType_ == ValueType::Date)
            return BinaryKey(
                std::min(emptyDay, std::bit_cast<double>(qFromLittleEndian<std::uint64_t>(key.data()))));
        return key.toByteArray();
    }

    std::int64_t header_;
    std::int64_t blockSize_;
    int itemSize_ = 0;
};

} // namespace

IndexTrees ReadMdxFile(const std::shared_ptr<PagedFile>& file, const CodePage& codePage)
{
    constexpr int version = 2;
    constexpr int mostBlockPages = 64;
    const Bytes header = file->Read(0, TagTableAt);
    const int blockPages = header.U16(BlockPagesAt);
    const int tagCount = header.U16(TagCountAt);
    if (header.U8(VersionAt) != version || blockPages == 0 || blockPages > mostBlockPages)
        RaiseDamaged(file->Name(), "it has no MDX header");

    IndexTrees trees;
    for (int tag = 0; tag < tagCount; ++tag) {
        // Copied, because the tree's constructor reads the same file again while it still needs
        // the entry.
        const QByteArray entry = file->Read(TagTableAt + tag * tagEntrySize, tagEntrySize).toByteArray();
        trees.push_back(std::make_unique<MdxTree>(file, entry, blockPages * pageSize, codePage));
    }
    return trees;
}

} // namespace tessaly
