// Walking the result of a query, in the driver's cursor or in the result buffer table.

#include "engine/datasources/field_names.h"
#include "engine/datasources/open_table.h"
#include "engine/datasources/report_context.h"
#include "engine/datasources/sql/column_values.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/temp_files.h"
#include "engine/support/texts/datasources.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/odbc/column_buffer.h"
#include "platform/odbc/sql_statement.h"

#include <algorithm>

namespace tessaly {

// With `reset` it only drops the result and the marks of used columns, here and in the children,
// and reports success. Otherwise it executes the statement and goes to the first row; false then
// means an empty result.
bool tsSQLQuery::PrepareData(bool reset, const PushDown& pushDown)
{
    ReleaseResult();
    if (reset) {
        for (const auto& field : aFlds)
            field->lUsed = false;
        PrepareChildren(true);
        return true;
    }

    // Comes before the choice of the fetch mode, since Scrollable asks whether the connection is
    // open.
    if (oConnection && oDataSource)
        Report().aSQLConnections.Revive(*oConnection);
    // A child is positioned by Seek, which needs an ordered buffer table, so only a root query may
    // use the driver's scrollable cursor.
    nFetchMode = !oParent && Scrollable() ? FetchMode::Scrollable : FetchMode::ForwardOnly;
    ExecuteSQLStatement(pushDown);
    BindColumns();
    if (nFetchMode != FetchMode::Scrollable)
        CreateResultBuffer();
    if (oParent) {
        // All rows must be in the table before the relation's order is made and searched.
        ForceFillBuffer();
        CreateRelationshipNTX();
    }
    // Must be set before GoTo, which otherwise settles on the ghost row and returns false.
    hasResult_ = true;
    PrepareChildren(false);
    return GoTo(1);
}

void tsSQLQuery::CreateResultBuffer()
{
    cTable = TempFile("SBF");
    // A statement may select nothing that is read, and still has its rows.
    const int columns = std::max(static_cast<int>(boundColumns_.size()), 1);
    const auto area = Protected([&] {
        return CreateTable(DriverName(DbfDriver::Cdx), cTable, DBFBufferStruct(columns), GetUniqueAlias())
            .Number();
    });
    // A failure inside Protected leaves `area` empty and turns into one error that names the file;
    // nArea is set only when the table exists.
    if (!area)
        throw Error(tsLangString(Text::CannotCreateResultBuffer) + cTable);
    nArea = *area;
}

bool tsSQLQuery::Fetched(SQLResult result) const
{
    if (!Succeeded(result) && result != SQLResult::NoData)
        RaiseStatementError();
    return Succeeded(result);
}

// Moves one row from the driver to the table. At the end of the rows the mode becomes Buffered, so
// later calls return false without fetching from the finished statement again.
bool tsSQLQuery::FetchIntoBuffer()
{
    if (nFetchMode == FetchMode::ForwardOnly && Fetched(oStatement->Fetch())) {
        CopyDataBuffer2DBF();
        return true;
    }
    nFetchMode = FetchMode::Buffered;
    return false;
}

void tsSQLQuery::ForceFillBuffer()
{
    while (FetchIntoBuffer()) {
    }
}

// nPosition serves both as the column of the result and as the field number in the buffer table.
void tsSQLQuery::CopyDataBuffer2DBF()
{
    WorkArea& table = TableArea();
    table.Append();
    for (const auto& column : boundColumns_)
        StoreColumn(*column->Buffer(), table, column->nPosition);
}

// Puts a stored row back into the bound buffers, so that the columns read the current row from the
// same place in every mode.
void tsSQLQuery::CopyDBF2DataBuffer()
{
    WorkArea& table = TableArea();
    for (const auto& column : boundColumns_)
        LoadColumn(*column->Buffer(), table, column->nPosition);
}

// The order is built over the buffer table, so each column in the relation's expression is
// replaced by the call that reads it from area nArea. The table must therefore be open already.
void tsSQLQuery::OrderByRelation()
{
    const auto fromBuffer = [this](const ExpressionField& field) {
        return static_cast<const tsSQLField&>(field).RelationKeyExpression(nArea);
    };
    const FieldList own(aFlds.begin(), aFlds.end());
    const QString keyText = ReplaceFieldNames(cRelationExp, own, ExpBlk_Search4LocalField, fromBuffer);
    CreateTempOrder(keyText, false);
}

bool tsSQLQuery::GoTop()
{
    // Before a preparation there is nothing to move in, and this counts as success.
    if (!hasResult_) {
        lCursorEOF = false;
        return true;
    }
    if (!GoTo(1))
        return false;
    UpdateChildPos();
    return true;
}

void tsSQLQuery::StepForward()
{
    if (!hasResult_ || lCursorEOF) {
        GotoGhostRecord();
    } else if (nFetchMode == FetchMode::Scrollable) {
        SettleOnCursorRow(oStatement->ExtendedFetch(SQLFetchType::Next), nCursorRow + 1);
    } else if (nFetchMode == FetchMode::ForwardOnly) {
        // GoTo fetches the row if it is not stored yet: on row 4 of 4 stored rows, GoTo(5) reads
        // one more, or ends on the ghost row if there is none.
        GoTo(nCursorRow + 1);
    } else {
        // Skip follows the table's active order, so a child moves on by key and not by record
        // number.
        TableArea().Skip();
        SettleOnBufferRow();
    }
}

bool tsSQLQuery::GoTo(RecordNumber row)
{
    if (!hasResult_) {
        GotoGhostRecord();
        return false;
    }
    if (nFetchMode == FetchMode::Scrollable) {
        // The ghost row has number 0, so the test for a positive row keeps it from passing as the
        // current one.
        if (row > 0 && row == nCursorRow)
            return true;
        return SettleOnCursorRow(oStatement->ExtendedFetch(SQLFetchType::Absolute, row), row);
    }
    WorkArea& table = TableArea();
    // Reads only as far as needed: with 4 rows stored, GoTo(7) fetches up to three more.
    while (table.LastRec() < row && FetchIntoBuffer()) {
    }
    table.GoTo(row);
    return SettleOnBufferRow();
}

// Works on the buffer table only. The result tells whether a record was reached, not whether its
// key matches: a soft seek may stop at the next higher key.
bool tsSQLQuery::Seek(const Value& key, bool soft)
{
    TableArea().Seek(key, soft);
    if (!SettleOnBufferRow())
        return false;
    UpdateChildPos();
    return true;
}

bool tsSQLQuery::SettleOnCursorRow(SQLResult fetch, RecordNumber row)
{
    lCursorEOF = !Fetched(fetch);
    nCursorRow = row;
    // The ghost row sets nCursorRow back to 0, so the number just assigned lasts only for a row
    // that was delivered.
    if (lCursorEOF)
        GotoGhostRecord();
    return !lCursorEOF;
}

bool tsSQLQuery::SettleOnBufferRow()
{
    nCursorRow = TableArea().RecNo();
    lCursorEOF = TableArea().EoF();
    if (lCursorEOF)
        GotoGhostRecord();
    else
        CopyDBF2DataBuffer();
    return !lCursorEOF;
}

// Makes every bound column null and does the same for the children, so no value of an earlier row
// remains anywhere below this query.
void tsSQLQuery::GotoGhostRecord()
{
    nCursorRow = 0;
    lCursorEOF = true;
    for (const auto& column : boundColumns_)
        column->Buffer()->SetNull();
    for (const auto& child : aChildTables)
        child->GotoGhostRecord();
}

} // namespace tessaly
