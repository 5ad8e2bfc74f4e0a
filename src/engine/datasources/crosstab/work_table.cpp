/*
 * Turns a stream of source rows into lines, columns and tallied cells. A caller gets a number for
 * the column text, enters the row with it, and adds the value to the cell it is handed. Cells stay
 * filed under these numbers; Sort reorders columns and lines and renews the lookups that lead to
 * their new places.
 */
#include "engine/datasources/crosstab/work_table.h"

#include "engine/datasources/sort_order.h"
#include "platform/runtime/collation.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>

namespace tessaly {
namespace {

constexpr qsizetype sortedRowLength = 40;
constexpr qsizetype rowTextLength = 128;

QString LineText(QStringView rowText)
{
    return TrimTrailingBlanks(rowText.left(rowTextLength)).toString();
}

} // namespace

QByteArray xValue2String(const Value& value)
{
    // Texts that agree in their first 40 characters share a key, yet stay separate lines if they
    // differ within the first 128.
    QByteArray key;
    if (value.IsText())
        AppendSortKey(key, TrimTrailingBlanks(value.AsText().left(sortedRowLength)).toString(), false);
    else
        AppendSortKey(key, value, false);
    return key;
}

int CrossTabWorkTable::tsColumnAddDiscard(const QString& text)
{
    // A new text gets 0 from the hash, which no column has, as numbers start at 1.
    int& number = columnNumbers_[text];
    if (number == 0) {
        number = static_cast<int>(columns_.size()) + 1;
        columns_.push_back({text, number});
    }
    return number;
}

Tally& CrossTabWorkTable::Enter(const QString& rowText, int column, const Entry& entry)
{
    const QString text = LineText(rowText);
    // An unknown text gets the size of the list, which is just the index its new line will take.
    const std::size_t index = lineIndexes_.value(text, lines_.size());
    if (index == lines_.size()) {
        lineIndexes_.insert(text, index);
        lines_.push_back({text, entry, entry, {}});
    }

    Line& line = lines_[index];
    // Among equal keys the earliest stays first and the latest becomes last: keys 5, 3, 5 leave
    // the second entry as first and the third as last.
    if (entry.sortKey < line.first.sortKey)
        line.first = entry;
    else if (entry.sortKey >= line.last.sortKey)
        line.last = entry;
    return line.cells[column];
}

void CrossTabWorkTable::Sort()
{
    std::ranges::stable_sort(
        columns_, [](const Column& a, const Column& b) { return CompareText(a.text, b.text) < 0; });
    columnPositions_.resize(columns_.size());
    // Columns met as B (1) and A (2) sort to A, B, so number 1 gets position 2 and number 2
    // position 1.
    for (int position = 0; const Column& column : columns_)
        columnPositions_[static_cast<std::size_t>(column.number - 1)] = ++position;

    // Lines are kept in the order of arrival, which settles texts that the collation holds equal.
    std::ranges::stable_sort(lines_, [](const Line& a, const Line& b) {
        const int byValue = a.first.sortKey.compare(b.first.sortKey);
        return (byValue != 0 ? byValue : CompareText(a.text, b.text)) < 0;
    });
    for (std::size_t index = 0; const Line& line : lines_)
        lineIndexes_[line.text] = index++;
}

int CrossTabWorkTable::ColumnPosition(int number) const
{
    // Before Sort the list is empty, so every number answers 0.
    const bool known = number >= 1 && number <= std::ssize(columnPositions_);
    return known ? columnPositions_[static_cast<std::size_t>(number - 1)] : 0;
}

Tally CrossTabWorkTable::Cell(const QString& rowText, int column) const
{
    const Line* line = FindLine(rowText);
    if (!line)
        return {};
    const auto cell = line->cells.find(column);
    return cell == line->cells.end() ? Tally() : cell->second;
}

const CrossTabWorkTable::Line* CrossTabWorkTable::FindLine(const QString& rowText) const
{
    const auto index = lineIndexes_.constFind(rowText);
    return index == lineIndexes_.cend() ? nullptr : &lines_[*index];
}

} // namespace tessaly
