/*
 * Turns values into strings of 16-bit units that compare as the values do, and keeps entries
 * sorted by such keys in a scratch file. A run takes entries through Append, which relies on the
 * caller for ascending order, and gives them back by index through At. Merged reads several runs
 * side by side and appends the least entry each time. At and Append work through one buffer,
 * stored_, so a key that At has handed out is overwritten by the next call of either on that run.
 */
#include "platform/dbf/sorted_run.h"

#include "platform/dbf/order.h"
#include "platform/runtime/collation.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <queue>

namespace tessaly {
namespace {

constexpr char16_t blank = u' ';
constexpr std::size_t recordUnits = sizeof(RecordNumber) / sizeof(char16_t);

// The highest 16 bits go first, so comparing units from the left compares the whole 64 bits:
// 0x0001000200030004 becomes the units 1, 2, 3, 4.
void AppendNumber(std::u16string& units, double number)
{
    const std::uint64_t bits = SortableBits(number);
    for (const int shift : {48, 32, 16, 0})
        units += static_cast<char16_t>(bits >> shift);
}

/// How the rest of a longer key compares with blanks.
int CompareWithPadding(SortKey rest)
{
    // The first unit that isn't blank decides. A rest that begins with unit 9 gives 9 - 32 = -23,
    // so that key sorts before the shorter one.
    const std::size_t at = rest.find_first_not_of(blank);
    return at == rest.npos ? 0 : rest[at] - blank;
}

} // namespace

bool AppendSortKey(std::u16string& units, const Value& value)
{
    // The type comes first, which puts NIL before all else.
    units += static_cast<char16_t>(value.Type());
    switch (value.Type()) {
    case ValueType::Nil: break;
    case ValueType::Logical: units += value.AsLogical() ? u'T' : u'F'; break;
    case ValueType::Number: AppendNumber(units, Significant(value.AsDouble())); break;
    case ValueType::Date: AppendNumber(units, value.AsDate().JulianDay()); break;
    case ValueType::Text: {
        const QString& text = value.AsText();
        units.resize(units.size() + text.size());
        std::ranges::transform(text, units.end() - text.size(), ByteOrderWeight);
        break;
    }
    default: return false;
    }
    return true;
}

// A key of blanks alone becomes empty: npos + 1 wraps round to 0.
SortKey WithoutPadding(SortKey key)
{
    return key.substr(0, key.find_last_not_of(blank) + 1);
}

int CompareKeys(SortKey a, SortKey b)
{
    const std::size_t common = std::min(a.size(), b.size());
    if (const int difference = SortKey::traits_type::compare(a.data(), b.data(), common))
        return difference;
    // At least one of the two rests is empty and counts as 0. For "AB" and "AB C" this gives 0 -
    // (67 - 32) = -35, so "AB" comes first.
    return CompareWithPadding(a.substr(common)) - CompareWithPadding(b.substr(common));
}

SortedRun::SortedRun(const QString& file, std::size_t width, std::size_t cacheBytes)
    : file_(PagedFile::Scratch(file, cacheBytes)), width_(width), stored_(width + recordUnits, blank)
{
}

SortEntry SortedRun::At(std::int64_t index)
{
    const auto entrySize = static_cast<std::int64_t>(stored_.size() * sizeof(char16_t));
    std::memcpy(stored_.data(), file_.Read(index * entrySize, entrySize).data(), entrySize);
    // The view spans the full width, blanks included, which CompareKeys ignores.
    SortEntry entry{SortKey(stored_.data(), width_)};
    std::memcpy(&entry.record, stored_.data() + width_, sizeof entry.record);
    return entry;
}

void SortedRun::Append(const SortEntry& entry)
{
    // The key must not be longer than width_. The blanks also wipe out what a longer key left in
    // the buffer.
    std::fill(std::ranges::copy(entry.key, stored_.begin()).out, stored_.end(), blank);
    std::memcpy(stored_.data() + width_, &entry.record, sizeof entry.record);
    file_.Append(
        {reinterpret_cast<const char*>(stored_.data()), std::ssize(stored_) * qsizetype{sizeof(char16_t)}});
    ++size_;
}

SortedRun SortedRun::Merged(std::span<SortedRun> runs, bool unique, std::size_t cacheBytes)
{
    struct Head {
        SortEntry entry;
        SortedRun* run;
        std::int64_t index;

        // Turned round, because a priority_queue has its greatest element on top and the merge
        // needs the least.
        bool operator<(const Head& other) const { return other.entry < entry; }
    };
    // Holds at most one head for each run, since reading a run's next entry overwrites the key of
    // the one before.
    std::priority_queue<Head> heads;
    const auto offer = [&](SortedRun& run, std::int64_t index) {
        if (index < run.size_)
            heads.push({run.At(index), &run, index});
    };

    std::size_t width = 0;
    for (SortedRun& run : runs) {
        width = std::max(width, run.width_);
        offer(run, 0);
    }
    SortedRun merged(runs.front().file_.Name(), width, cacheBytes);
    while (!heads.empty()) {
        const Head head = heads.top();
        heads.pop();
        // The buffer still holds the entry appended last. Before the first one it is all blanks
        // and would equal an empty key, hence the test of size_. Equal keys arrive by record, so
        // the lowest record stays.
        const SortKey previous(merged.stored_.data(), width);
        if (!unique || merged.size_ == 0 || CompareKeys(head.entry.key, previous) != 0)
            merged.Append(head.entry);
        // Only now may the run be read on, as the head's key lay in its buffer.
        offer(*head.run, head.index + 1);
    }
    return merged;
}

} // namespace tessaly
