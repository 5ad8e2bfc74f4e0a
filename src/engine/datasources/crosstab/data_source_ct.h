#pragma once

#include "engine/datasources/crosstab/tally.h"
#include "engine/datasources/crosstab/work_table.h"
#include "engine/datasources/data_source.h"
#include "engine/datasources/field_access.h"
#include "engine/expressions/expression_scope.h"
#include "platform/runtime/text_rules.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace tessaly {

/// The numbers by which compiled expressions read a cross-tab.
enum class CrossTabValue : int {
    Row = 8001,     ///< the current line's row text
    Column = 8002,  ///< the heading of the column that is being printed, else the function's name
    Summary = 8003, ///< the text of one of the current line's values
    Total = 8004,   ///< the total so far of the column that is being printed, else the function's name
    Tag = 8005,     ///< the function's name
};

/// One of those, under the name that expressions know it by.
class tsCTField : public ExpressionField {
public:
    /// `sourceId` is the number under which the data source is registered.
    tsCTField(int sourceId, CrossTabValue fieldId, const QString& name);

    QString MacroExpression() const override;

private:
    int sourceId_;
    CrossTabValue nFieldID;
};

/// The data source of a cross-tab section. Preparing it tallies the rows of its tables into a matrix; from
/// then on, its rows are the lines of that matrix.
class tsDataSourceCT : public tsDataSource, public FieldSource {
public:
    static constexpr QLatin1String className{"tsDataSourceCT"};

    using tsDataSource::tsDataSource;

    // The definition. The pictures live here; the rest is a copy of the section's.

    Block bRowBlk;
    Block bColumnBlk;
    Block bSumBlk;
    SumFunction nSumFunction = SumFunction::Count;
    /// As the report stores them: a run leaves them as they are, also when they are empty.
    QString cRowPicture;
    QString cColumnPicture;
    QString cSumPicture; ///< Numbers are summarised as this picture shows them, so it also rounds them.
    char cSumType = 'U'; ///< The type letter of the values; while it is 'U', each row is sampled.

    /// Takes `cSumType` from the current source row, and from it too the row and summary pictures that a run
    /// uses in place of empty ones. False, and nothing is done, without a row block.
    bool _RefreshIndices();
    /// The pictures that a run uses.
    QString RowPicture() const { return IsBlankText(cRowPicture) ? rowDefault_ : cRowPicture; }
    QString SumPicture() const { return IsBlankText(cSumPicture) ? sumDefault_ : cSumPicture; }
    /// The function's name.
    QString _GetSumText() const { return SumFunctionName(nSumFunction); }
    /// The picture that cells and totals are printed with.
    QString CellPicture() const;

    // Lines

    /// A quick preparation tallies only the current source row, and ignores errors. A full one tallies all
    /// rows or raises an error. Either leaves no line current until `GoTop`, and answers true.
    bool PrepareData(bool quick) override;
    /// Also clears all totals.
    bool GoTop() override;
    bool SkipNext() override;
    bool SkipPrior() override;
    void Close() override;

    /// The text of the current line; empty behind the last.
    QString RowText() const;
    /// Takes a `CrossTabValue`; any other number gives NIL.
    Value FieldGet(int selector) override;

    // Columns

    /// `aColumn`: the columns, in printing order.
    const std::vector<CrossTabWorkTable::Column>& Columns() const { return table_.Columns(); }
    /// The place in `Columns` of the column with that number, counted from 1; 0 when there is none.
    int TranslateColumnRecord(int number) const { return table_.ColumnPosition(number); }
    int nColRec = 0; ///< The place of the column that is being printed, or 0.

    // Totals. They hold what has been printed so far, so a line that is left out does not count.

    /// Answers a cell, and adds it to the totals of the line, its column and the cross-tab.
    Tally TakeCell(const QString& rowText, int column);
    /// Takes the line's cells from the column at this place on, in the columns' order, as `TakeCell` would
    /// one by one; the time grows with the cells that hold a value, not with the columns.
    void TakeCellsFrom(const QString& rowText, int position);
    /// Both answer the total and clear it.
    Tally TakeLineTotal();
    Tally TakeGrandTotal();

    bool lSummary = true; ///< False while a band is only measured, which must leave the totals alone.

    QString ClassName() const override { return className; }

private:
    void TakeSummarySample(const Value& sample);
    void TakeTable(CrossTabWorkTable table);
    void ClearTotals();
    void AddToTotals(const Tally& cell, int position);
    void EnterAllRows(CrossTabWorkTable& table);
    void EnterRow(CrossTabWorkTable& table);
    const CrossTabWorkTable::Line* CurrentLine() const;
    QString ValueText() const;
    Value ColumnValue(CrossTabValue wanted) const;

    QString rowDefault_;
    QString sumDefault_;
    CrossTabWorkTable table_;
    std::size_t line_ = 0;
    bool steppedBack_ = false; ///< It stands on the line's last source row, not on its first.

    Tally lineTotal_;
    Tally grandTotal_;
    std::vector<Tally> columnTotals_; ///< in printing order
};

} // namespace tessaly
