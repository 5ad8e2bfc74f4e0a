/*
 * Reads an NTX index file, which holds a single order, as one NtxTree. The constructor takes the
 * key length, decimals and expressions from the header, and ReadNode lists a page in key order,
 * with a child ahead of the entry that bounds it. Stored keys are passed on byte for byte, and
 * NumberKey and DateKey build search keys in the same text form. The key type stays Nil until a
 * caller sets it.
 */
#include "platform/dbf/code_page.h"
#include "platform/dbf/file_names.h"
#include "platform/dbf/index_tree.h"

#include <cmath>

namespace tessaly {
namespace {

constexpr int pageSize = 1024;
constexpr int itemPrefix = 8;
constexpr int longestKey = 500;
constexpr int expressionSlot = 256;
constexpr int nameSlot = 12;

enum HeaderOffset {
    SignatureAt = 0,
    RootAt = 4,
    ItemSizeAt = 12,
    KeyLengthAt = 14,
    DecimalsAt = 16,
    KeyTextAt = 22,
    UniqueAt = 278,
    DescendingAt = 280,
    ForTextAt = 282,
    NameAt = 538,
};

class NtxTree final : public IndexTree {
public:
    NtxTree(const std::shared_ptr<PagedFile>& file, const CodePage& codePage) : IndexTree(file)
    {
        const Bytes header = file->Read(0, pageSize);
        const int signature = header.U16(SignatureAt) & 0x07;
        keyLength_ = header.U16(KeyLengthAt);
        decimals_ = header.U16(DecimalsAt);
        Require((signature == 3 || signature >= 6) && keyLength_ > 0 && keyLength_ <= longestKey &&
                    header.U16(ItemSizeAt) == keyLength_ + itemPrefix,
                "it has no NTX header");

        const auto text = [&](int at, int slot) {
            return codePage.Decode(header.ZeroTerminated(at, slot)).trimmed();
        };
        const QString name = text(NameAt, nameSlot);
        info_.name = name.isEmpty() ? BaseName(file->Name()) : name.toUpper();
        info_.keyText = text(KeyTextAt, expressionSlot);
        info_.forText = text(ForTextAt, expressionSlot);
        info_.unique = header.U8(UniqueAt) == 1;
        info_.descending = header.U8(DescendingAt) == 1;
    }

    std::uint32_t Root() const override { return file_->Read(RootAt, 4).U32(0); }

    IndexNode ReadNode(std::uint32_t address) const override
    {
        Require(address >= pageSize, "a page lies in its header");
        const Bytes page = file_->Read(address, pageSize);
        const int count = page.U16(0);
        // Each key takes up its item and a 2-byte offset: with 10-byte keys that is 20 bytes, so
        // 51 keys pass and 52, at 1040 bytes, are refused.
        Require(count * (keyLength_ + itemPrefix + 2) < pageSize, "a page has too many keys");

        IndexNode node;
        for (int index = 0; index <= count; ++index) {
            // Of the item after the last key only the child counts.
            const bool isEntry = index < count;
            // The offsets at the head of the page give the key order; the items themselves may lie
            // in any order behind them.
            const int item = page.U16(2 + 2 * index);
            Require(item + (isEntry ? itemPrefix + keyLength_ : 4) <= pageSize,
                    "a key lies outside its page");
            const QByteArrayView key =
                isEntry ? page.sliced(item + itemPrefix, keyLength_) : QByteArrayView();
            if (const std::uint32_t child = page.U32(item))
                node.AddChild(child, key);
            if (isEntry)
                node.AddEntry(page.U32(item + 4), key);
        }
        return node;
    }

    QByteArray NumberKey(double number) const override
    {
        // The sign is taken after rounding, so that -0.004 with 2 decimals gets the key of zero
        // and not a mirrored one.
        const bool negative = Round(number, decimals_) < 0;
        QByteArray key = Str(std::abs(number), keyLength_, decimals_).toLatin1().replace(' ', '0');
        // Str answers asterisks for a number too wide for the key, which is then put before or
        // after all keys made of digits. This has to come before the mirroring, which turns the
        // digit 2 into an asterisk as well.
        if (key.contains('*'))
            return key.fill(negative ? '\x00' : '\xFF');
        // The digits of a negative number are mirrored to below "0", where they sort the other way round.
        for (char& digit : key) {
            // With 6 characters and 1 decimal, -12.5 goes from "0012.5" to ",,+*.'" and -13.0 to
            // ",,+).,", which sorts before it.
            if (negative && digit >= '0')
                digit = static_cast<char>(',' - (digit - '0'));
            else if (digit < '0')
                digit = '.';
        }
        return key;
    }

    QByteArray DateKey(Date date) const override { return DToS(date).toLatin1(); }

private:
    int decimals_ = 0;
};

} // namespace

IndexTrees ReadNtxFile(const std::shared_ptr<PagedFile>& file, const CodePage& codePage)
{
    IndexTrees trees;
    trees.push_back(std::make_unique<NtxTree>(file, codePage));
    return trees;
}

} // namespace tessaly
