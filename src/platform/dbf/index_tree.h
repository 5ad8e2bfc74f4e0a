#pragma once

#include "platform/dbf/field_info.h"
#include "platform/dbf/order_info.h"
#include "platform/dbf/paged_file.h"
#include "platform/runtime/value.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <memory>
#include <vector>

namespace tessaly {

class CodePage;

/// A page of an index file, in the one shape that all formats are brought into.
class IndexNode {
public:
    /// Either an entry of the order, or a child page. A child's key is a bound: no entry below it comes after
    /// that key, and none to its right comes before. An empty key is no bound.
    struct Item {
        bool isChild = false;
        std::uint32_t target = 0; ///< the child's address or the entry's record
        std::uint32_t keyOffset = 0;
        std::uint32_t keySize = 0;
    };

    void AddEntry(RecordNumber record, QByteArrayView key) { Add(false, record, key); }
    void AddChild(std::uint32_t address, QByteArrayView bound) { Add(true, address, bound); }
    /// Turns the node round, for an order that is read from its end.
    void Reverse();

    const std::vector<Item>& Items() const { return items_; }
    QByteArrayView Key(const Item& item) const { return {keys_.data() + item.keyOffset, item.keySize}; }

private:
    void Add(bool isChild, std::uint32_t target, QByteArrayView key);

    std::vector<Item> items_;
    QByteArray keys_;
};

/// One order of an index file: all that differs between the formats. The nodes list their items in the
/// order's own direction, with keys that compare as unsigned bytes.
class IndexTree {
public:
    virtual ~IndexTree() = default;

    PagedFile& File() const { return *file_; }
    const OrderInfo& Info() const { return info_; }

    /// Nil until somebody finds it out, as most formats don't store it. Keys are only right once it is set.
    ValueType KeyType() const { return keyType_; }
    void SetKeyType(ValueType type) { keyType_ = type; }

    virtual std::uint32_t Root() const = 0;
    virtual IndexNode ReadNode(std::uint32_t address) const = 0;

    virtual QByteArray NumberKey(double number) const = 0;
    virtual QByteArray DateKey(Date date) const = 0;

protected:
    explicit IndexTree(std::shared_ptr<PagedFile> file);

    /// Raises the error for a damaged file unless the condition holds.
    void Require(bool condition, const char* reason) const;
    /// Eight bytes that compare like the number.
    static QByteArray BinaryKey(double number);

    std::shared_ptr<PagedFile> file_;
    OrderInfo info_;
    ValueType keyType_ = ValueType::Nil;
    int keyLength_ = 0;
};

using IndexTrees = std::vector<std::unique_ptr<IndexTree>>;

/// The orders of an index file, by their numbers. Its texts are in the table's code page.
IndexTrees ReadNtxFile(const std::shared_ptr<PagedFile>& file, const CodePage& codePage);
IndexTrees ReadCdxFile(const std::shared_ptr<PagedFile>& file, const CodePage& codePage);
IndexTrees ReadMdxFile(const std::shared_ptr<PagedFile>& file, const CodePage& codePage);

} // namespace tessaly
