#pragma once

#include "engine/datasources/rdd_table.h"
#include "engine/datasources/sort_order.h"
#include "engine/expressions/expression_scope.h"
#include "platform/dbf/field_info.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace tessaly {

/// The work table that sorts the rows of a table tree when its root cannot. Each record holds one row's sort
/// key and the row number of every node. It is filled row by row, sorted once, and then walked.
class ForeignSortTable {
public:
    /// Entries that name none of the fields are left out; it is an error when that leaves none.
    ForeignSortTable(tsRDDTable& root, const SortOrder& order, const FieldList& fields);
    ForeignSortTable(const ForeignSortTable&) = delete;
    ForeignSortTable& operator=(const ForeignSortTable&) = delete;
    ~ForeignSortTable();

    /// Adds the row that the tree stands on.
    void AppendRow();
    /// Rows of equal keys stay in the order of their arrival, and with `unique` only the first is kept.
    void Sort(bool unique);

    void GoTop();
    void SkipNext();
    void SkipPrior();
    bool EoF() const;

    /// Puts every node of the tree on the current row, or at the end on its ghost row.
    void PositionTree() const;

    NodeBookMark GetBookMark() const;
    void GotoBookMark(const NodeBookMark& bookMark);

private:
    struct KeyPart {
        std::shared_ptr<const SortableField> field;
        bool descending;
    };

    static std::vector<KeyPart> KeyParts(const SortOrder& order, const FieldList& fields);

    tsRDDTable& root_;
    std::vector<KeyPart> keyParts_;
    QByteArray key_; ///< kept between rows for its memory
    int area_;
    RecordNumber savedRecord_ = 0;
};

} // namespace tessaly
