#pragma once

#include "platform/dbf/index_tree.h"
#include "platform/dbf/order.h"
#include "platform/dbf/tree_cursor.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

class Table;

/// An order of a user's index file, walked as it is stored.
class StoredOrder final : public Order {
public:
    /// `keyOf` is empty when the key expression doesn't compile, as when it calls a function of the program
    /// that wrote the file. The order can be walked and searched all the same.
    StoredOrder(std::unique_ptr<IndexTree> tree, const Table& table, KeyFunction keyOf);

    RecordNumber First() override;
    RecordNumber Last() override;
    RecordNumber After(RecordNumber record) override;
    RecordNumber Before(RecordNumber record) override;
    Hit Seek(const Value& key) override;
    Hit SeekNext() override;
    void Refresh() override;

private:
    RecordNumber Landed(bool onEntry);
    void RequireWholeCount() const;
    Value KeyOrNil(RecordNumber record) const;
    void LearnKeyType(const Value& sample);
    std::optional<QByteArray> Encoded(const Value& key) const;
    int Compare(QByteArrayView key, QByteArrayView sought) const;
    bool Matches(QByteArrayView sought) const;

    void Search(QByteArrayView sought);
    void Scan(QByteArrayView sought);
    bool IsInByteOrder();
    bool Locate(RecordNumber record);

    std::unique_ptr<IndexTree> tree_;
    const Table& table_;
    KeyFunction keyOf_;
    TreeCursor cursor_;
    unsigned generation_;
    std::optional<bool> inByteOrder_;
    QByteArray sought_;
    std::vector<bool> met_; ///< the records that a walk from one end has met
    std::uint64_t metInWalk_ = 0;
};

} // namespace tessaly
