#pragma once

#include "platform/dbf/field_info.h"
#include "platform/dbf/paged_file.h"
#include "platform/runtime/value.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

/// A temporary order's key: units that sort like the value. It counts as padded with blanks without end, so
/// keys of any length compare as texts in fields do, and trailing blanks need not be kept.
using SortKey = std::u16string_view;

/// Appends the key of a text, number, date, logical or NIL, trailing blanks included. Answers false for any
/// other value.
bool AppendSortKey(std::u16string& units, const Value& value);
SortKey WithoutPadding(SortKey key);
int CompareKeys(SortKey a, SortKey b);

/// An entry of a temporary order. Equal keys sort by record.
struct SortEntry {
    SortKey key;
    RecordNumber record = 0;

    friend bool operator<(const SortEntry& a, const SortEntry& b)
    {
        const int difference = CompareKeys(a.key, b.key);
        return difference != 0 ? difference < 0 : a.record < b.record;
    }
};

/// Sorted entries in scratch space, all padded to one width so that they can be searched by halving.
class SortedRun {
public:
    SortedRun(const QString& file, std::size_t width, std::size_t cacheBytes);

    /// Merges runs; when `unique`, only the first entry of each key is kept.
    static SortedRun Merged(std::span<SortedRun> runs, bool unique, std::size_t cacheBytes);

    std::int64_t Size() const { return size_; }
    /// The entry's key is valid until the next call.
    SortEntry At(std::int64_t index);
    void Append(const SortEntry& entry);

    /// The number of leading entries that satisfy the predicate.
    template <class Predicate>
    std::int64_t CountWhile(Predicate predicate)
    {
        std::int64_t low = 0;
        for (std::int64_t high = size_; low < high;) {
            const std::int64_t middle = low + (high - low) / 2;
            if (predicate(At(middle)))
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }

private:
    PagedFile file_;
    std::size_t width_;
    std::int64_t size_ = 0;
    std::u16string stored_; ///< one entry: the key and the two halves of the record number
};

} // namespace tessaly
