#include "platform/dbf/code_page.h"
#include "platform/dbf/index_tree.h"
#include "platform/dbf/tree_cursor.h"

#include <cstring>
#include <map>

namespace tessaly {
namespace {

constexpr int nodeSize = 512;
constexpr int headerSize = 1024;
constexpr int longestKey = 254;
constexpr int integerKeyLength = 4;

enum HeaderOffset { RootAt = 0, KeyLengthAt = 12, OptionsAt = 14, DescendingAt = 502, ExpressionsAt = 512 };
enum Option { Unique = 0x01, HasFor = 0x08, CompressedLeaves = 0x20 };

enum NodeOffset {
    KindAt = 0,
    CountAt = 2,
    ChildrenAt = 12,
    RecordMaskAt = 14,
    SharedMaskAt = 18,
    PaddingMaskAt = 19,
    RecordBitsAt = 20,
    SharedBitsAt = 21,
    EntrySizeAt = 23,
    EntriesAt = 24,
};
constexpr int leafKind = 0x02;

class CdxTree final : public IndexTree {
public:
    CdxTree(const std::shared_ptr<PagedFile>& file, std::uint32_t address, const QString& name,
            const CodePage& codePage)
        : IndexTree(file), header_(address)
    {
        const Bytes header = file->Read(address, headerSize);
        const int options = header.U8(OptionsAt);
        keyLength_ = header.U16(KeyLengthAt);
        Require((options & CompressedLeaves) && keyLength_ > 0 && keyLength_ <= longestKey,
                "it has no CDX header");

        const QByteArrayView keyText = header.ZeroTerminated(ExpressionsAt, headerSize - ExpressionsAt - 1);
        const qsizetype forTextAt = ExpressionsAt + keyText.size() + 1;
        info_.name = name;
        info_.keyText = codePage.Decode(keyText).trimmed();
        if (options & HasFor)
            info_.forText =
                codePage.Decode(header.ZeroTerminated(forTextAt, headerSize - forTextAt)).trimmed();
        info_.unique = options & Unique;
        info_.descending = header.U16(DescendingAt) != 0;
    }

    std::uint32_t Root() const override { return file_->Read(std::int64_t{header_} + RootAt, 4).U32(0); }

    IndexNode ReadNode(std::uint32_t address) const override
    {
        Require(address >= headerSize, "a page lies in its header");
        const Bytes page = file_->Read(address, nodeSize);
        IndexNode node = page.U16(KindAt) & leafKind ? ReadLeaf(page) : ReadInterior(page);
        if (info_.descending)
            node.Reverse();
        return node;
    }

    QByteArray NumberKey(double number) const override { return BinaryKey(number); }
    QByteArray DateKey(Date date) const override { return BinaryKey(date.JulianDay()); }

private:
    IndexNode ReadInterior(Bytes page) const
    {
        const int count = page.U16(CountAt);
        const int itemSize = keyLength_ + 8;
        Require(ChildrenAt + count * itemSize <= nodeSize, "a page has too many keys");

        IndexNode node;
        for (int at = ChildrenAt; at < ChildrenAt + count * itemSize; at += itemSize)
            node.AddChild(page.BigU32(at + keyLength_ + 4),
                          Comparable(page.sliced(at, keyLength_).toByteArray()));
        return node;
    }

    /// Each key is stored without the start that it shares with the one before and without its padding.
    /// What remains is stacked from the end of the page towards the entries.
    IndexNode ReadLeaf(Bytes page) const
    {
        const int entrySize = page.U8(EntrySizeAt);
        const int recordBits = page.U8(RecordBitsAt);
        const int paddingShift = recordBits + page.U8(SharedBitsAt);
        const int entriesEnd = EntriesAt + page.U16(CountAt) * entrySize;
        IndexNode node;
        if (page.U16(CountAt) == 0)
            return node;
        Require(entrySize >= 1 && entrySize <= 8 && paddingShift < 64 && entriesEnd <= nodeSize,
                "a page has too many keys");

        const char pad = keyType_ == ValueType::Text ? ' ' : '\0';
        QByteArray key(keyLength_, pad);
        for (int at = EntriesAt, stack = nodeSize; at < entriesEnd; at += entrySize) {
            std::uint64_t entry = 0;
            for (int index = entrySize - 1; index >= 0; --index)
                entry = entry << 8 | page.U8(at + index);
            const int shared = static_cast<int>(entry >> recordBits & page.U8(SharedMaskAt));
            const int padding = static_cast<int>(entry >> paddingShift & page.U8(PaddingMaskAt));
            const int fresh = keyLength_ - shared - padding;
            stack -= fresh;
            Require(fresh >= 0 && stack >= entriesEnd, "a key lies outside its page");

            std::memcpy(key.data() + shared, page.data() + stack, fresh);
            std::memset(key.data() + shared + fresh, pad, padding);
            node.AddEntry(static_cast<RecordNumber>(entry & page.U32(RecordMaskAt)), Comparable(key));
        }
        return node;
    }

    /// Widens an integer key to the usual form, so that any number can be held against it.
    QByteArray Comparable(const QByteArray& key) const
    {
        if (keyType_ != ValueType::Number || keyLength_ != integerKeyLength)
            return key;
        return BinaryKey(qFromBigEndian<std::uint32_t>(key.data()) - double{0x80000000});
    }

    std::uint32_t header_;
};

} // namespace

IndexTrees ReadCdxFile(const std::shared_ptr<PagedFile>& file, const CodePage& codePage)
{
    // The tags are listed in a tree of their own, by name. Their numbers follow their place in the file.
    CdxTree directory(file, 0, {}, codePage);
    directory.SetKeyType(ValueType::Text);
    std::map<std::uint32_t, QString> tags;
    TreeCursor cursor(directory);
    for (bool found = cursor.First(); found; found = cursor.Next()) {
        const Bytes name = cursor.Key();
        tags[cursor.Record()] = codePage.Decode(name.ZeroTerminated(0, name.size())).trimmed().toUpper();
    }

    IndexTrees trees;
    for (const auto& [address, name] : tags)
        trees.push_back(std::make_unique<CdxTree>(file, address, name, codePage));
    return trees;
}

} // namespace tessaly
