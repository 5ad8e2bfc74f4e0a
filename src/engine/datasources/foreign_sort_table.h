#pragma once

#include "engine/datasources/rdd_table.h"
#include "engine/datasources/sort_order.h"
#include "engine/expressions/expression_scope.h"
#include "platform/dbf/field_info.h"

#include <QByteArray>

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <string_view>
#include <vector>

namespace tessaly {

/// Sorts the rows of a table tree when its root cannot. It is filled row by row, sorted once, and then
/// walked. Up to a bound it lives in memory, and once sorted keeps no more of a row than the row number of
/// each node. Beyond the bound the rows go to a work table in scratch space and their keys to sorted runs,
/// which are merged into the order of the walk; the order is the same either way.
class ForeignSortTable {
public:
    /// What the rows may take in memory before they spill.
    static constexpr std::size_t defaultMemoryBytes = 4 << 20;

    /// Entries that name none of the fields are left out; it is an error when that leaves none.
    ForeignSortTable(tsRDDTable& root, const SortOrder& order, const FieldList& fields,
                     std::size_t memoryBytes = defaultMemoryBytes);
    ~ForeignSortTable();

    /// Adds the row that the tree stands on.
    void AppendRow();
    /// Rows of equal keys stay in the order of their arrival, and with `unique` only the first is kept.
    void Sort(bool unique);

    void GoTop() { row_ = 0; }
    void SkipNext() { savedRow_ = row_++; }
    void SkipPrior() { row_ = savedRow_; }
    bool EoF() const { return row_ >= RowCount(); }

    /// Puts every node of the tree on the current row, or at the end on its ghost row.
    void PositionTree();

    NodeBookMark GetBookMark() const { return {row_, savedRow_}; }
    void GotoBookMark(const NodeBookMark& bookMark);

private:
    struct KeyPart {
        std::shared_ptr<const SortableField> field;
        bool descending;
    };

    struct Entry {
        std::string_view key;
        std::size_t firstPosition;
    };

    class Spilled;

    std::size_t RowCount() const;
    /// Moves the rows that are in memory to the work table and their keys to a sorted run.
    void Spill();
    void ReleaseMemory();

    tsRDDTable& root_;
    std::size_t nForeignTables = 0;
    std::vector<RecordNumber> positions_; ///< row after row, one for each node
    RecordNumber row_ = 0;                ///< from 0
    RecordNumber savedRow_ = 0;

    // Needed until the rows are sorted
    std::vector<KeyPart> keyParts_;
    QByteArray key_;
    std::pmr::monotonic_buffer_resource keyMemory_;
    std::vector<Entry> entries_;
    std::size_t memoryBytes_;
    std::size_t usedBytes_ = 0;

    std::unique_ptr<Spilled> spilled_; ///< null while all rows are in memory
};

} // namespace tessaly
