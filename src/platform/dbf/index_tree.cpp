/*
 * Holds what the format readers share: IndexNode gathers a page's items, with their keys in one
 * buffer, and IndexTree supplies the damage check and a binary key for numbers.
 */
#include "platform/dbf/index_tree.h"

#include "platform/dbf/file_error.h"
#include "platform/dbf/order.h"

#include <algorithm>
#include <utility>

namespace tessaly {

void IndexNode::Add(bool isChild, std::uint32_t target, QByteArrayView key)
{
    // The offset is taken before the key is appended, so it marks where the new key will start.
    items_.push_back(
        {isChild, target, static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(key.size())});
    keys_.append(key);
}

void IndexNode::Reverse()
{
    std::ranges::reverse(items_);
    // Seen from the other side, a child is bounded by the key of the child that now follows it.
    for (auto item = items_.begin(); item != items_.end() && item->isChild; ++item) {
        const Item next = item + 1 != items_.end() ? item[1] : Item{};
        item->keyOffset = next.keyOffset;
        item->keySize = next.keySize;
    }
}

IndexTree::IndexTree(std::shared_ptr<PagedFile> file) : file_(std::move(file))
{
    info_.file = file_->Name();
}

void IndexTree::Require(bool condition, const char* reason) const
{
    if (!condition)
        RaiseDamaged(file_->Name(), reason);
}

QByteArray IndexTree::BinaryKey(double number)
{
    QByteArray key(sizeof number, Qt::Uninitialized);
    // Big-endian puts the highest byte first, so comparing byte by byte gives the numeric order.
    qToBigEndian(SortableBits(number), key.data());
    return key;
}

} // namespace tessaly
