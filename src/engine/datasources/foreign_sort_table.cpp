#include "engine/datasources/foreign_sort_table.h"

#include "engine/datasources/field_names.h"
#include "engine/datasources/table_tree.h"
#include "engine/support/language.h"
#include "engine/support/texts/datasources.h"
#include "platform/runtime/error.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>

namespace tessaly {

ForeignSortTable::ForeignSortTable(tsRDDTable& root, const SortOrder& order, const FieldList& fields)
    : root_(root)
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

void ForeignSortTable::AppendRow()
{
    key_.resize(0);
    for (const KeyPart& part : keyParts_)
        AppendSortKey(key_, part.field->SortValue(), part.descending);
    char* kept = static_cast<char*>(keyMemory_.allocate(key_.size() + 1, 1));
    entries_.push_back({{kept, std::ranges::copy(key_, kept).out}, positions_.size()});
    ForEachNode(root_, [this](const tsRDDTable& node) { positions_.push_back(node.RecNo()); });
}

void ForeignSortTable::Sort(bool unique)
{
    std::vector<Entry> entries = std::exchange(entries_, {});
    std::ranges::stable_sort(entries, {}, &Entry::key);
    if (unique)
        entries.erase(std::ranges::unique(entries, {}, &Entry::key).begin(), entries.end());

    std::vector<RecordNumber> sorted;
    sorted.reserve(entries.size() * nForeignTables);
    for (const Entry& entry : entries)
        std::copy_n(&positions_[entry.firstPosition], nForeignTables, std::back_inserter(sorted));
    positions_ = std::move(sorted);
    keyMemory_.release();
}

void ForeignSortTable::PositionTree() const
{
    std::size_t next = row_ * nForeignTables;
    ForEachNode(root_,
                [&](tsRDDTable& node) { node.GoTo(next < positions_.size() ? positions_[next++] : 0); });
}

void ForeignSortTable::GotoBookMark(const NodeBookMark& bookMark)
{
    row_ = bookMark.record;
    savedRow_ = bookMark.savedRecord;
}

} // namespace tessaly
