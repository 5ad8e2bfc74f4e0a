/*
 * Collects the rows of a table tree as a sort key plus one record number for each node, orders
 * them and then moves the tree through that order. AppendRow fills the lists in memory and calls
 * Spill when they outgrow the bound; Sort finishes either in memory or by merging the runs;
 * PositionTree then reads the current row back. ForEachNode must visit the nodes in the same order
 * in AppendRow and PositionTree, since a record number is tied to its node only by its place.
 */
#include "engine/datasources/foreign_sort_table.h"

#include "engine/datasources/field_names.h"
#include "engine/datasources/table_tree.h"
#include "engine/support/language.h"
#include "engine/support/temp_files.h"
#include "engine/support/texts/datasources.h"
#include "platform/dbf/sorted_run.h"
#include "platform/dbf/work_table.h"
#include "platform/runtime/error.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace tessaly {
namespace {

/// Runs are read front to back, when they are merged and when the rows are walked.
constexpr std::size_t runCacheBytes = 64 << 10;
/// Beyond this many, the waiting runs are merged into one.
constexpr std::size_t mostWaitingRuns = 64;

/// The key's bytes as units of a run's key, which sort as the bytes do: none is a blank, so a key that is
/// the start of another sorts first, as its bytes do.
const std::u16string& KeyUnits(std::string_view key, std::u16string& units)
{
    // The buffer belongs to the caller and is overwritten by the next call. The cast to unsigned
    // prevents sign extension: byte 0x41 becomes 0x141 and 0xFF becomes 0x1FF.
    units.resize(key.size());
    std::ranges::transform(key, units.begin(), [](char byte) {
        return static_cast<char16_t>(0x100 | static_cast<unsigned char>(byte));
    });
    return units;
}

} // namespace

/// The rows that went to scratch space: a work table with one record for each row, in the order of
/// arrival, and one field for each node; and the order of the walk, as runs of keys and record numbers.
class ForeignSortTable::Spilled {
public:
    explicit Spilled(std::size_t nodes) : table_(TempFile("DBF"), PositionFields(nodes)) {}

    RecordNumber RowCount() const { return table_.RecordCount(); }

    void AppendRow(const RecordNumber* positions, std::size_t nodes)
    {
        table_.Append();
        for (std::size_t field = 0; field < nodes; ++field)
            table_.Put(table_.RecordCount(), field, Value(double(positions[field])));
    }

    SortedRun& NewRun(std::size_t width)
    {
        // The merged run holds the oldest rows and comes first, so the list stays in order of
        // arrival. Equal keys are kept here; only the last merge, from Sort, may drop them.
        if (runs_.size() == mostWaitingRuns)
            MergeRuns(false);
        return runs_.emplace_back(table_.FileName(), width, runCacheBytes);
    }

    void MergeRuns(bool unique)
    {
        SortedRun merged = SortedRun::Merged(runs_, unique, runCacheBytes);
        runs_.clear();
        runs_.push_back(std::move(merged));
    }

    // Looks at the first run alone, so it counts all rows only after Sort has merged the runs into
    // one.
    std::int64_t SortedRows() const { return runs_.front().Size(); }

    /// The record of the row at that place in the order, from 0.
    RecordNumber RecordAt(std::int64_t row) { return runs_.front().At(row).record; }

    RecordNumber Position(RecordNumber record, std::size_t node)
    {
        return static_cast<RecordNumber>(table_.Get(record, node).AsDouble());
    }

private:
    static std::vector<FieldInfo> PositionFields(std::size_t nodes)
    {
        std::vector<FieldInfo> fields;
        for (std::size_t node = 1; node <= nodes; ++node)
            fields.push_back({"_" + QString::number(node), FieldType::Numeric, 10});
        return fields;
    }

    WorkTable table_;
    std::vector<SortedRun> runs_;
};

ForeignSortTable::ForeignSortTable(tsRDDTable& root, const SortOrder& order, const FieldList& fields,
                                   std::size_t memoryBytes)
    : root_(root), memoryBytes_(memoryBytes)
{
    QStringList names;
    for (const tsSortOrder& entry : order) {
        names.append(entry.cName);
        if (auto field = std::dynamic_pointer_cast<SortableField>(FindField(fields, entry.cName)))
            keyParts_.push_back({std::move(field), entry.lDescending});
    }
    if (keyParts_.empty())
        throw Error(tsLangString(Text::UnknownSortFields) + names.join(", "));
    ForEachNode(root, [this](const tsRDDTable&) { ++nForeignTables; });
}

ForeignSortTable::~ForeignSortTable() = default;

void ForeignSortTable::AppendRow()
{
    key_.resize(0);
    for (const KeyPart& part : keyParts_)
        AppendSortKey(key_, part.field->SortValue(), part.descending);
    char* kept = static_cast<char*>(keyMemory_.allocate(key_.size() + 1, 1));
    // The entry notes the size of the list before the loop below adds this row's numbers, so it
    // points at the first of them. Its key views bytes in keyMemory_, which do not move when
    // entries_ grows.
    entries_.push_back({{kept, std::ranges::copy(key_, kept).out}, positions_.size()});
    ForEachNode(root_, [this](const tsRDDTable& node) { positions_.push_back(node.RecNo()); });

    usedBytes_ += key_.size() + sizeof(Entry) + nForeignTables * sizeof(RecordNumber);
    if (usedBytes_ > memoryBytes_)
        Spill();
}

void ForeignSortTable::Spill()
{
    if (!spilled_)
        spilled_ = std::make_unique<Spilled>(nForeignTables);
    const RecordNumber firstRecord = spilled_->RowCount() + 1;
    for (auto next = positions_.begin(); next != positions_.end(); next += nForeignTables)
        spilled_->AppendRow(&*next, nForeignTables);

    std::ranges::stable_sort(entries_, {}, &Entry::key);
    // There must be at least one entry, as the maximum of an empty range is undefined: AppendRow
    // has just added one, and Sort checks.
    const auto widest = std::ranges::max(entries_, {}, [](const Entry& entry) { return entry.key.size(); });
    SortedRun& run = spilled_->NewRun(widest.key.size());
    std::u16string units;
    for (const Entry& entry : entries_) {
        // Rows were written in order of arrival, so the offset gives the record. With 3 nodes and
        // 100 rows already spilled, firstPosition 6 is the third row of this batch: 101 + 6 / 3 =
        // 103.
        const auto record = static_cast<RecordNumber>(firstRecord + entry.firstPosition / nForeignTables);
        run.Append({KeyUnits(entry.key, units), record});
    }
    ReleaseMemory();
}

void ForeignSortTable::ReleaseMemory()
{
    entries_ = {};
    positions_ = {};
    keyMemory_.release();
    usedBytes_ = 0;
}

void ForeignSortTable::Sort(bool unique)
{
    if (spilled_) {
        if (!entries_.empty())
            Spill();
        spilled_->MergeRuns(unique);
        ReleaseMemory();
        return;
    }

    std::vector<Entry> entries = std::exchange(entries_, {});
    std::ranges::stable_sort(entries, {}, &Entry::key);
    if (unique)
        entries.erase(std::ranges::unique(entries, {}, &Entry::key).begin(), entries.end());

    std::vector<RecordNumber> sorted;
    sorted.reserve(entries.size() * nForeignTables);
    // Lays the numbers out in sorted order, after which row r starts at r * nForeignTables and the
    // keys are no longer needed. As the entries are gone too, a second Sort would leave no rows.
    for (const Entry& entry : entries)
        std::copy_n(&positions_[entry.firstPosition], nForeignTables, std::back_inserter(sorted));
    positions_ = std::move(sorted);
    keyMemory_.release();
}

std::size_t ForeignSortTable::RowCount() const
{
    return spilled_ ? static_cast<std::size_t>(spilled_->SortedRows()) : positions_.size() / nForeignTables;
}

void ForeignSortTable::PositionTree()
{
    if (spilled_) {
        const RecordNumber record = EoF() ? 0 : spilled_->RecordAt(row_);
        std::size_t node = 0;
        ForEachNode(root_, [&](tsRDDTable& table) {
            table.GoTo(record != 0 ? spilled_->Position(record, node++) : 0);
        });
        return;
    }
    // With 3 nodes, row 2 starts at index 6. Past the last row the index is beyond the list, so
    // each node is sent to 0.
    std::size_t next = row_ * nForeignTables;
    ForEachNode(root_,
                [&](tsRDDTable& node) { node.GoTo(next < positions_.size() ? positions_[next++] : 0); });
}

void ForeignSortTable::GotoBookMark(const NodeBookMark& bookMark)
{
    // Sets only the place in the order; the tree moves when PositionTree is called.
    row_ = bookMark.record;
    savedRow_ = bookMark.savedRecord;
}

} // namespace tessaly
