#pragma once

#include "platform/dbf/order.h"
#include "platform/dbf/sorted_run.h"

#include <functional>
#include <string>
#include <vector>

namespace tessaly {

class Table;

/// An order of our own making, sorted in bounded memory. Appended records are taken in when the order is next
/// used, as one more sorted run; runs of similar size are merged, so there are never more than
/// logarithmically many.
class TemporaryOrder final : public Order {
public:
    /// Sorts the table's records: those that `takesPart`, or all of them when that is empty.
    TemporaryOrder(OrderInfo info, const Table& table, KeyFunction keyOf,
                   std::function<bool(RecordNumber)> takesPart);

    RecordNumber First() override;
    RecordNumber Last() override;
    RecordNumber After(RecordNumber record) override;
    RecordNumber Before(RecordNumber record) override;
    Hit Seek(const Value& key) override;
    Hit SeekNext() override;
    void Invalidate(RecordNumber record) override;

private:
    void CatchUp();
    SortedRun SortBatch(RecordNumber& next);
    void AppendKeyOf(std::u16string& units, RecordNumber record);
    bool HasKey(SortKey key);

    template <class Predicate>
    void PlaceAfterAll(Predicate isBefore);
    RecordNumber TakeLeast();
    RecordNumber TakeGreatestPassed();
    RecordNumber Advance();
    void Locate(RecordNumber record);
    int CompareWithSought(SortKey key) const;
    Hit HitAt(RecordNumber record);

    const Table& table_;
    KeyFunction keyOf_;
    std::function<bool(RecordNumber)> takesPart_;
    ValueType keyType_ = ValueType::Nil;

    std::vector<SortedRun> runs_;
    RecordNumber sortedRecords_ = 0;

    std::vector<std::int64_t> passed_; ///< for each run, how many of its entries lie before the cursor
    std::size_t currentRun_ = 0;
    RecordNumber current_ = 0;
    std::u16string sought_;
};

} // namespace tessaly
