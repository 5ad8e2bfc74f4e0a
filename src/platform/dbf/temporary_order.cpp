/*
 * Sorts a table's records by a key expression into several runs and walks these as if they were
 * one order. CatchUp sorts the records added since the last use and merges the runs that have
 * become similar in size. A position is the count of passed entries in each run: PlaceAfterAll
 * sets the counts by search, then TakeLeast or TakeGreatestPassed compares one entry of each run
 * and picks the current one. While current_ isn't 0, passed_[currentRun_] is the index of the
 * current entry, which Advance and HitAt rely on. SeekNext goes on from the position and the
 * sought key that Seek left.
 */
#include "platform/dbf/temporary_order.h"

#include "platform/dbf/file_error.h"
#include "platform/dbf/table.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tessaly {
namespace {

/// What one batch may take while it is sorted in memory.
constexpr std::size_t batchBytes = 1 << 20;
/// A batch that waits to be merged is only read front to back.
constexpr std::size_t batchCacheBytes = 16 << 10;
constexpr std::size_t mostWaitingBatches = 200;

} // namespace

TemporaryOrder::TemporaryOrder(OrderInfo info, const Table& table, KeyFunction keyOf,
                               std::function<bool(RecordNumber)> takesPart)
    : Order(std::move(info)), table_(table), keyOf_(std::move(keyOf)), takesPart_(std::move(takesPart))
{
    CatchUp();
}

// A record beyond sortedRecords_ has not been sorted yet, so there is nothing to drop. For any
// other the whole order goes, and the next CatchUp sorts from record 1 again, with the key type
// open once more.
void TemporaryOrder::Invalidate(RecordNumber record)
{
    if (record > sortedRecords_)
        return;
    runs_.clear();
    sortedRecords_ = 0;
    current_ = 0;
    keyType_ = ValueType::Nil;
}

void TemporaryOrder::CatchUp()
{
    if (sortedRecords_ == table_.RecordCount())
        return;
    // Merging changes which run an index means, so the old position can't be kept. With 0 here,
    // Locate searches anew.
    current_ = 0;

    const auto mergeLast = [this](std::vector<SortedRun>& runs, std::size_t count) {
        SortedRun merged =
            SortedRun::Merged(std::span(runs).last(count), Info().unique, PagedFile::defaultCacheBytes);
        runs.erase(runs.end() - static_cast<std::ptrdiff_t>(count), runs.end());
        runs.push_back(std::move(merged));
    };
    std::vector<SortedRun> batches;
    for (RecordNumber next = sortedRecords_ + 1; table_.Holds(next);) {
        batches.push_back(SortBatch(next));
        // With 450 batches, the first 200 become one, that one and 199 more become one again, and
        // the last 51 join it at the end. A lone batch is merged too, which drops its repeated
        // keys in a unique order and gives it the default cache.
        if (batches.size() == mostWaitingBatches || !table_.Holds(next))
            mergeLast(batches, batches.size());
    }
    runs_.push_back(std::move(batches.front()));
    sortedRecords_ = table_.RecordCount();

    // Leaves each run more than twice as long as the next. Runs of 1000, 300 and 100 entries with
    // a new one of 60 become 1000, 300, 160 and then 1000, 460, if no keys are dropped.
    while (runs_.size() > 1 && runs_[runs_.size() - 2].Size() <= 2 * runs_.back().Size())
        mergeLast(runs_, 2);
}

/// Sorts as many records from `next` on as fit into memory, and moves `next` past them.
SortedRun TemporaryOrder::SortBatch(RecordNumber& next)
{
    // Offsets rather than views, because units may move in memory as it grows.
    struct Place {
        std::uint32_t offset;
        std::uint32_t size;
        RecordNumber record;
    };
    std::u16string units;
    std::vector<Place> places;
    std::size_t width = 0;
    // The size is tested before a record is added, so a batch can exceed the limit by one key, and
    // takes at least one record however long its key is.
    for (; table_.Holds(next) && units.size() * sizeof(char16_t) + places.size() * sizeof(Place) < batchBytes;
         ++next) {
        if (takesPart_ && !takesPart_(next))
            continue;
        const std::size_t offset = units.size();
        AppendKeyOf(units, next);
        const SortKey key = WithoutPadding(SortKey(units).substr(offset));
        // In a unique order, a key that an earlier run holds belongs to an earlier record. Repeats
        // among the new records stay until the batches are merged.
        const bool taken = !Info().unique || !HasKey(key);
        if (taken) {
            places.push_back(
                {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(key.size()), next});
            width = std::max(width, key.size());
        }
        // Cuts off the trailing blanks, or the whole key if it isn't taken.
        units.resize(offset + (taken ? key.size() : 0));
    }

    const auto entry = [&](const Place& place) {
        return SortEntry{{units.data() + place.offset, place.size}, place.record};
    };
    std::ranges::stable_sort(places, [&](const Place& a, const Place& b) { return entry(a) < entry(b); });
    SortedRun batch(Info().file, width, batchCacheBytes);
    for (const Place& place : places)
        batch.Append(entry(place));
    return batch;
}

void TemporaryOrder::AppendKeyOf(std::u16string& units, RecordNumber record)
{
    const Value key = keyOf_(record);
    // The first key that isn't NIL fixes the type for all records. NIL keys are welcome beside any
    // type and sort first.
    if (keyType_ == ValueType::Nil)
        keyType_ = key.Type();
    if ((key.Type() != keyType_ && !key.IsNil()) || !AppendSortKey(units, key))
        RaiseFileError(table_.FileName(), QString("can't be sorted by %1, which is of type %2 in record %3")
                                              .arg(Info().keyText, QString(QLatin1Char(key.TypeLetter())),
                                                   QString::number(record)));
}

bool TemporaryOrder::HasKey(SortKey key)
{
    // The count of lesser keys is the index of the first entry that could be equal, so one more
    // read settles it.
    return std::ranges::any_of(runs_, [&](SortedRun& run) {
        const auto index =
            run.CountWhile([&](const SortEntry& entry) { return CompareKeys(entry.key, key) < 0; });
        return index < run.Size() && CompareKeys(run.At(index).key, key) == 0;
    });
}

// In each run the predicate must hold for a leading part and fail for the rest, as CountWhile
// searches by halving. CatchUp has to come first, since it may replace the runs that passed_
// counts in.
template <class Predicate>
void TemporaryOrder::PlaceAfterAll(Predicate isBefore)
{
    CatchUp();
    passed_.clear();
    for (SortedRun& run : runs_)
        passed_.push_back(run.CountWhile(isBefore));
}

/// Makes the least entry that isn't passed the current one.
RecordNumber TemporaryOrder::TakeLeast()
{
    // The key kept here is a view into its run's own buffer, which reading the other runs leaves
    // alone.
    std::optional<SortEntry> least;
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        if (passed_[run] == runs_[run].Size())
            continue;
        if (const SortEntry entry = runs_[run].At(passed_[run]); !least || entry < *least) {
            least = entry;
            currentRun_ = run;
        }
    }
    return current_ = least ? least->record : 0;
}

RecordNumber TemporaryOrder::TakeGreatestPassed()
{
    std::optional<SortEntry> greatest;
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        if (passed_[run] == 0)
            continue;
        if (const SortEntry entry = runs_[run].At(passed_[run] - 1); !greatest || *greatest < entry) {
            greatest = entry;
            currentRun_ = run;
        }
    }
    // Takes the entry back out of the passed ones, so that it is the current one, just as after
    // TakeLeast.
    if (greatest)
        --passed_[currentRun_];
    return current_ = greatest ? greatest->record : 0;
}

RecordNumber TemporaryOrder::Advance()
{
    if (current_ == 0)
        return 0;
    // The other runs already stand at their first entry after the current one, so only this run
    // moves.
    ++passed_[currentRun_];
    return TakeLeast();
}

/// Goes to the record's entry, or to the one after the place it would have.
void TemporaryOrder::Locate(RecordNumber record)
{
    CatchUp();
    // Spares a walk the search: After and Before are mostly a single step from the current record.
    if (current_ == record)
        return;
    std::u16string key;
    AppendKeyOf(key, record);
    // The record number takes part in the comparison, which finds the right one among equal keys.
    PlaceAfterAll([&](const SortEntry& entry) { return entry < SortEntry{key, record}; });
    TakeLeast();
}

RecordNumber TemporaryOrder::First()
{
    PlaceAfterAll([](const SortEntry&) { return false; });
    return TakeLeast();
}

RecordNumber TemporaryOrder::Last()
{
    PlaceAfterAll([](const SortEntry&) { return true; });
    return TakeGreatestPassed();
}

RecordNumber TemporaryOrder::After(RecordNumber record)
{
    Locate(record);
    // A record without an entry, such as one left out by takesPart_, has its successor as the
    // current entry already.
    return current_ == record ? Advance() : current_;
}

RecordNumber TemporaryOrder::Before(RecordNumber record)
{
    // Whether or not the record has an entry, the entries before its place are the passed ones.
    Locate(record);
    return TakeGreatestPassed();
}

int TemporaryOrder::CompareWithSought(SortKey key) const
{
    // Only as much of a key as was sought counts: "SM" finds "SMITH", while "SM " doesn't, as its
    // blank is compared with the "I".
    return CompareKeys(key.substr(0, sought_.size()), sought_);
}

Order::Hit TemporaryOrder::HitAt(RecordNumber record)
{
    // Without a record there is no current entry to read, so the test for 0 must come first.
    return {record, record != 0 && CompareWithSought(runs_[currentRun_].At(passed_[currentRun_]).key) == 0};
}

Order::Hit TemporaryOrder::Seek(const Value& key)
{
    CatchUp();
    if (keyType_ != ValueType::Nil)
        RequireKeyType(keyType_, key);
    sought_.clear();
    AppendSortKey(sought_, key);
    PlaceAfterAll([this](const SortEntry& entry) { return CompareWithSought(entry.key) < 0; });
    return HitAt(TakeLeast());
}

Order::Hit TemporaryOrder::SeekNext()
{
    // Doesn't catch up. If the order was invalidated or took in records since Seek, current_ is 0
    // and the answer is no record.
    return HitAt(Advance());
}

} // namespace tessaly
