/*
 * Condenses the rows of the underlying tables into a matrix of tallies, then presents that
 * matrix's lines as rows of its own. Preparing reads the source through the base class and fills a
 * fresh work table, which is then sorted and taken over. From there on, moving about only changes
 * a line index, and fields are answered from the current line and column. Totals build up as cells
 * are taken for printing, and start afresh with a new table or a return to the first line.
 */
#include "engine/datasources/crosstab/data_source_ct.h"

#include "engine/datasources/report_context.h"
#include "engine/expressions/evaluation.h"
#include "engine/support/errors.h"
#include "engine/support/texts/datasources.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text_rules.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>

#include <algorithm>
#include <utility>
#include <vector>

namespace tessaly {
namespace {

/// Texts are compared, and printed as a maximum or minimum, by this many characters.
constexpr qsizetype summarisedTextLength = 25;

} // namespace

tsCTField::tsCTField(int sourceId, CrossTabValue fieldId, const QString& name)
    : sourceId_(sourceId), nFieldID(fieldId)
{
    cName = name;
    cAbsName = name;
}

QString tsCTField::MacroExpression() const
{
    // Row of source 3 becomes "TSDSGetField(3,8001)"; the second number comes back to `FieldGet`
    // as its selector.
    return QString("TSDSGetField(%1,%2)").arg(sourceId_).arg(static_cast<int>(nFieldID));
}

bool tsDataSourceCT::_RefreshIndices()
{
    if (!bRowBlk)
        return false;
    // A default is worked out only where the report has no picture, and is cleared otherwise.
    rowDefault_ = IsBlankText(cRowPicture) ? _DefaultPicture(ExecuteCodeBlock(bRowBlk)) : QString();

    TakeSummarySample(ExecuteCodeBlock(bSumBlk));
    return true;
}

void tsDataSourceCT::TakeSummarySample(const Value& sample)
{
    sumDefault_ = IsBlankText(cSumPicture) ? _DefaultPicture(sample) : QString();
    cSumType = sample.TypeLetter();
}

QString tsDataSourceCT::CellPicture() const
{
    // A count would come out garbled through the picture that dates and logicals are given by default; a
    // picture of the user's own is kept, and so is that of numbers, which stored layouts are measured by.
    const QString picture = SumPicture();
    const bool garbles = (cSumType == 'D' && picture == _DefaultPicture(Date())) ||
                         (cSumType == 'L' && picture == _DefaultPicture(true));
    return nSumFunction == SumFunction::Count && garbles ? QString() : picture;
}

bool tsDataSourceCT::PrepareData(bool quick)
{
    // The old matrix goes first, and the new one is built in a local table. If an error or a
    // cancellation ends the run, the source is left empty rather than with stale or partial lines.
    TakeTable({});
    tsDataSource::PrepareData(quick);

    CrossTabWorkTable table;
    if (!quick)
        EnterAllRows(table);
    else if (!lEOF)
        Protected([&] { EnterRow(table); });
    TakeTable(std::move(table));
    return true;
}

void tsDataSourceCT::TakeTable(CrossTabWorkTable table)
{
    table_ = std::move(table);
    // Sorting comes before the totals are cleared, since those get one entry for each column in
    // its printing place.
    table_.Sort();
    line_ = 0;
    steppedBack_ = false;
    nColRec = 0;
    lEOF = true;
    ClearTotals();
}

void tsDataSourceCT::EnterAllRows(CrossTabWorkTable& table)
{
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Restores the cursor on every way out, also when cancelling raises the error below.
    const auto restoreCursor = qScopeGuard(QGuiApplication::restoreOverrideCursor);

    CancelPoll poll(Report());
    // The base class is named explicitly because this class's own `GoTop` and `SkipNext` walk the
    // matrix, not the source rows.
    for (tsDataSource::GoTop(); !lEOF; tsDataSource::SkipNext()) {
        SetTessalyState(Text::PreparingData);
        EnterRow(table);
        if (poll.CancelledAfterRow())
            throw Error();
    }
}

void tsDataSourceCT::EnterRow(CrossTabWorkTable& table)
{
    const QString columnText = TsEval::EvalTransform(bColumnBlk, cColumnPicture);
    const Value row = TsEval::Eval(bRowBlk);
    const Value summary = TsEval::Eval(bSumBlk);
    // The row that was sampled may have given no value, and yet be one that the filter leaves out.
    if (cSumType == 'U')
        TakeSummarySample(summary);

    const QString sumPicture = SumPicture();
    // The value is turned into text and read back below, so that the tally adds what the picture
    // shows: with two decimals, 2.347 counts as 2.35. Texts are padded or cut to 25 characters.
    QString valueText = Transform(summary, sumPicture);
    if (cSumType == 'C')
        valueText = valueText.leftJustified(summarisedTextLength, u' ', true);

    Tally& cell = table.Enter(Transform(row, RowPicture()), table.tsColumnAddDiscard(columnText),
                              {xValue2String(row), valueText});
    // A date would lose its century in a picture with two digits for the year.
    const Value value =
        summary.IsDate() && cSumType == 'D' ? summary : Unformat(valueText, sumPicture, cSumType);
    // A numeric text that cannot be read back marks the cell as overflowed instead of being added.
    if (value.IsNil() && cSumType == 'N')
        cell.AddOverflow();
    else
        cell.Add(value);
}

bool tsDataSourceCT::GoTop()
{
    SetTessalyState(Text::GoingToFirstRow);
    line_ = 0;
    steppedBack_ = false;
    lBOF = true;
    lEOF = !CurrentLine();
    ClearTotals();
    return !lEOF;
}

bool tsDataSourceCT::SkipNext()
{
    SetTessalyState(Text::GoingToNextRow);
    // The index stops one behind the last line: with three lines it goes 0, 1, 2, 3 and stays at
    // 3, where `CurrentLine` answers null.
    if (CurrentLine())
        ++line_;
    steppedBack_ = false;
    lBOF = false;
    lEOF = !CurrentLine();
    return !lEOF;
}

bool tsDataSourceCT::SkipPrior()
{
    // On the first line nothing changes. From behind the end, the step leads back to the last
    // line.
    if (line_ == 0)
        return false;
    SetTessalyState(Text::GoingToPriorRow);
    --line_;
    steppedBack_ = true;
    lEOF = false;
    return true;
}

void tsDataSourceCT::Close()
{
    tsDataSource::Close();
    TakeTable({});
}

const CrossTabWorkTable::Line* tsDataSourceCT::CurrentLine() const
{
    return line_ < table_.Lines().size() ? &table_.Lines()[line_] : nullptr;
}

QString tsDataSourceCT::RowText() const
{
    const auto* line = CurrentLine();
    return line ? line->text : QString();
}

QString tsDataSourceCT::ValueText() const
{
    const auto* line = CurrentLine();
    return line ? (steppedBack_ ? line->last : line->first).valueText : QString();
}

Value tsDataSourceCT::FieldGet(int selector)
{
    // The enumeration has int as its fixed base, so any number may be converted; one without a
    // case falls through to the NIL below.
    switch (const CrossTabValue wanted{selector}; wanted) {
    case CrossTabValue::Row: return TrimBlanks(RowText()).toString();
    case CrossTabValue::Summary: return TrimBlanks(ValueText()).toString();
    case CrossTabValue::Column:
    case CrossTabValue::Total: return ColumnValue(wanted);
    case CrossTabValue::Tag: return _GetSumText();
    }
    return {};
}

Value tsDataSourceCT::ColumnValue(CrossTabValue wanted) const
{
    // `nColRec` counts from 1, so 0 or a place behind the last column means that no column is
    // being printed, and the function's name is given.
    if (nColRec < 1 || nColRec > std::ssize(Columns()))
        return _GetSumText();
    const auto index = static_cast<std::size_t>(nColRec - 1);
    if (wanted == CrossTabValue::Column)
        return TrimBlanks(Columns()[index].text).toString();
    return columnTotals_[index].Result(nSumFunction);
}

Tally tsDataSourceCT::TakeCell(const QString& rowText, int column)
{
    Tally cell = table_.Cell(rowText, column);
    // An empty cell adds nothing. The test also protects the index, because a column number
    // without a place would translate to 0.
    if (!cell.IsEmpty())
        AddToTotals(cell, TranslateColumnRecord(column));
    return cell;
}

void tsDataSourceCT::TakeCellsFrom(const QString& rowText, int position)
{
    const CrossTabWorkTable::Line* line = table_.FindLine(rowText);
    if (!line)
        return;
    std::vector<std::pair<int, const Tally*>> cells;
    for (const auto& [number, cell] : line->cells) {
        // Places count from 1 and a number without one gives 0, so `position` must be at least 1
        // to keep such cells out.
        if (const int at = TranslateColumnRecord(number); at >= position && !cell.IsEmpty())
            cells.emplace_back(at, &cell);
    }
    // Sums of fractions depend on the order in which they are added.
    std::ranges::sort(cells);
    for (const auto& [at, cell] : cells)
        AddToTotals(*cell, at);
}

void tsDataSourceCT::AddToTotals(const Tally& cell, int position)
{
    lineTotal_.Add(cell);
    grandTotal_.Add(cell);
    columnTotals_[static_cast<std::size_t>(position - 1)].Add(cell);
}

Tally tsDataSourceCT::TakeLineTotal()
{
    // Answers and resets in one step, so it is to be called once per line; otherwise the next
    // line's total would include this one. Column totals are untouched by this.
    return std::exchange(lineTotal_, {});
}

Tally tsDataSourceCT::TakeGrandTotal()
{
    return std::exchange(grandTotal_, {});
}

void tsDataSourceCT::ClearTotals()
{
    lineTotal_ = {};
    grandTotal_ = {};
    columnTotals_.assign(Columns().size(), {});
}

} // namespace tessaly
