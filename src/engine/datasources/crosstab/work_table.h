#pragma once

#include "engine/datasources/crosstab/tally.h"
#include "platform/runtime/value.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstddef>
#include <map>
#include <vector>

namespace tessaly {

/// Bytes that sort as a cross-tab orders its row values: numbers and dates by value, true before false, and
/// texts by their first 40 characters without regard to case.
QByteArray xValue2String(const Value& value);

/// The matrix of a cross-tab. Source rows are tallied as they arrive, so it grows with the number of cells
/// that hold a value and not with the number of rows. It is filled, sorted once, and then read.
class CrossTabWorkTable {
public:
    struct Column {
        QString text;
        int number = 0; ///< from 1, in the order in which the columns were met
    };

    /// A source row, as far as it is remembered.
    struct Entry {
        QByteArray sortKey;
        QString valueText;
    };

    /// The source rows that have one row text. It stands where the least of their row values sorts.
    struct Line {
        QString text;
        Entry first;
        Entry last;
        std::map<int, Tally> cells; ///< by column number
    };

    /// Answers the number of the column with exactly this text, which it adds if there is none.
    int tsColumnAddDiscard(const QString& text);
    /// Enters a source row, and answers the cell that is to take its value.
    Tally& Enter(const QString& rowText, int column, const Entry& entry);
    /// Orders the columns by their text, and the lines by their row value and then their text; either then
    /// by arrival.
    void Sort();

    const std::vector<Column>& Columns() const { return columns_; }
    const std::vector<Line>& Lines() const { return lines_; }
    /// The place in `Columns` of the column with that number, counted from 1; 0 when there is none.
    int ColumnPosition(int number) const;
    /// Empty when no source row has fallen into it.
    Tally Cell(const QString& rowText, int column) const;
    /// Null when there is none of that text.
    const Line* FindLine(const QString& rowText) const;

private:
    std::vector<Column> columns_;
    std::vector<Line> lines_;
    QHash<QString, int> columnNumbers_;
    QHash<QString, std::size_t> lineIndexes_;
    std::vector<int> columnPositions_;
};

} // namespace tessaly
