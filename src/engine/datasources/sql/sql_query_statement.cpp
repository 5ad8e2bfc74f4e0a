// Deciding what a query selects, executing its statement and binding the result.

#include "engine/datasources/data_source.h"
#include "engine/datasources/field_names.h"
#include "engine/datasources/sql/column_values.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/expressions/report_functions.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/datasources.h"
#include "platform/odbc/sql_connection.h"
#include "platform/odbc/sql_statement.h"

#include <QElapsedTimer>

#include <algorithm>

namespace tessaly {

void tsSQLQuery::InitExpressions(ExpressionScope& section)
{
    if (oParent) {
        // The parent's timestamps are cut only to meet cut ones of the child: a text column holds them whole.
        const QString own = RelationKeyText(cRelationExp);
        // An unchanged text means that no timestamp was cut on this side, so the parent's
        // expression is also left whole. Otherwise the parent cuts its own timestamps to the same
        // length.
        const QString parent = own == cRelationExp ? cParentExp : oParent->RelationKeyText(cParentExp);
        CompileRelation(section, u'(' + own + u')', u'(' + parent + u')');
    }
    for (const auto& child : aChildTables)
        child->InitExpressions(section);
}

// Wraps each timestamp column in PadR with timestampKeyLength. If there was none, the text is
// returned exactly as given and not with its names respelled, because InitExpressions compares the
// two to learn whether anything was cut.
QString tsSQLQuery::RelationKeyText(const QString& text) const
{
    if (tsDateTimeAsDate())
        return text;
    // The key order holds a timestamp read as text as the converter gives it, so both sides must.
    const FieldList own(aFlds.begin(), aFlds.end());
    bool cut = false;
    const QString key =
        ReplaceFieldNames(text, own, ExpBlk_Search4LocalField, [&cut](const ExpressionField& field) {
            const bool stamp = static_cast<const tsSQLField&>(field).nODBCType == SQLType::Timestamp;
            cut = cut || stamp;
            return stamp ? QString("PadR(%1,%2)").arg(field.cAbsName).arg(timestampKeyLength)
                         : field.cAbsName;
        });
    return cut ? key : text;
}

Value tsSQLQuery::FieldGet(int selector)
{
    if (selector == 0)
        return RecNo();
    // User columns count down from -1. With two of them, -2 reads aUserCols[1], and -3 gives an
    // empty value. The list is empty while no result is bound, so the same holds then for each
    // negative number.
    if (selector < 0)
        return selector >= -std::ssize(aUserCols) ? aUserCols[-selector - 1]->Value() : Value{};
    if (selector > std::ssize(aFlds))
        RaiseNoSuchObject(selector);
    tsSQLField& field = *aFlds[selector - 1];
    // The mark affects the next statement. A column that the present one did not select has no
    // buffer until then.
    field.lUsed = true;
    return field.Value();
}

// Blocks for the same column share one claim, whose use count shows MarkNamedColumns whether a
// block still exists. The claim holds a guarded pointer, so a block that outlives the query
// returns an empty value.
Block tsSQLQuery::BindField(int selector)
{
    auto& claim = claims_[selector];
    if (!claim)
        claim = std::make_shared<ColumnClaim>(ColumnClaim{this});
    return [claim, selector] { return claim->query ? claim->query->FieldGet(selector) : Value{}; };
}

void tsSQLQuery::MarkNamedColumns()
{
    for (const auto& field : aFlds) {
        const auto claim = claims_.find(field->nID);
        // The map itself holds one reference, so a count of 1 means that no block is left, and two
        // blocks make it 3. Marks are only added here; PrepareData clears them on a reset.
        field->lUsed |= lSQLSelectAll || (claim != claims_.end() && claim->second.use_count() > 1);
    }
}

// An empty result means that the filter cannot go to the server. That is so when the query has a
// filter text of its own, or when the expression names something that the server does not know.
QString tsSQLQuery::BuildOptimizedFilter(const QString& filter)
{
    if (!cSQLFilter.trimmed().isEmpty())
        return {};
    const FieldList own(aFlds.begin(), aFlds.end());
    const QString translated = ReplaceFieldNames(filter, own, OF_Search4SQLField, [this](const auto& field) {
        return QualifiedColumn(static_cast<const tsSQLField&>(field), cSQLColDelim);
    });

    // The server knows neither the tables beside the query nor the report's variables.
    const QString rest = ReplaceFieldNames(filter, own, OF_Search4SQLField, [](const auto&) { return ""; });
    const bool namesOtherTable =
        oDataSource && AnyToken(rest, [&](qsizetype start) {
            return ExpBlk_Search4LocalField(oDataSource->Fields(), rest, start).has_value();
        });
    const bool namesVariable =
        oDataSource && oDataSource->oSection && NamesVariable(rest, *oDataSource->oSection);
    return namesOtherTable || namesVariable ? QString() : translated;
}

// One name that is not a column here makes the whole result empty, because sorting by only some of
// the terms would give another order. Descending by Name and then by City gives the qualified Name
// with " DESC", a comma, and the qualified City.
QString tsSQLQuery::BuildOptimizedSort(const SortOrder& order)
{
    const FieldList own(aFlds.begin(), aFlds.end());
    QStringList terms;
    for (const tsSortOrder& entry : order) {
        const auto field = std::static_pointer_cast<tsSQLField>(FindField(own, entry.cName));
        if (!field)
            return {};
        terms.append(QualifiedColumn(*field, cSQLColDelim) + (entry.lDescending ? " DESC" : ""));
    }
    return terms.join(", ").trimmed();
}

SelectStatement tsSQLQuery::Statement(const PushDown& pushDown)
{
    // Must come first, since the marks decide which of the fields are selected.
    MarkNamedColumns();
    // A pushed sort replaces both the query's ORDER BY and its DISTINCT setting. Without one, both
    // of the query's own settings apply and `pushDown.unique` is ignored.
    const bool sortPushed = !pushDown.sort.isEmpty();
    SelectStatement statement{
        .selectAll = lSQLSelectAll,
        .distinct = sortPushed ? pushDown.unique : lSQLDistinct,
        .userColumns = cSQLUserCols,
        .fields = FieldList(aFlds.begin(), aFlds.end()),
        .from = cSQLFrom,
        .where = cSQLWhere,
        .filter = cSQLFilter,
        .groupBy = cSQLGroupBy,
        .having = cSQLHaving,
        .unionWith = cSQLUnion,
        .orderBy = sortPushed ? pushDown.sort : cSQLOrderBy,
        .delimiter = cSQLColDelim,
    };
    statement.AddPushedFilter(pushDown.filter);
    return statement;
}

bool tsSQLQuery::Scrollable() const
{
    return Connected() && oConnection->Scrollable();
}

QString tsSQLQuery::WhyNotConnected() const
{
    // Trimming removes the line break at the end when the driver gave no message.
    return (tsLangString(Text::QueryNotConnected) + cDriver + u'\r' + ConnectErrorMessage()).trimmed();
}

void tsSQLQuery::ExecuteSQLStatement(const PushDown& pushDown)
{
    SetTessalyState({});
    if (!Connected())
        throw Error(WhyNotConnected());

    oStatement = std::make_unique<SQLStatement>(oConnection, CreateSQLSelectStatement(Statement(pushDown)));
    // Concurrency and cursor type have to be set before Prepare; ODBC refuses them on a prepared
    // statement.
    oStatement->SetStatementOption(SQLStatementOption::Concurrency, SQLConcurReadOnly);
    oStatement->SetStatementOption(SQLStatementOption::CursorType, nFetchMode == FetchMode::Scrollable
                                                                       ? SQLCursorDynamic
                                                                       : SQLCursorForwardOnly);
    if (!oStatement->Prepare())
        RaiseStatementError();

    // Asynchronous mode covers the execution only. In a later fetch, StillExecuting would be
    // neither success nor NoData, and Fetched would raise it as an error.
    oStatement->SetStatementOption(SQLStatementOption::AsyncEnable, true);
    const SQLResult result = ExecuteAndWait();
    oStatement->SetStatementOption(SQLStatementOption::AsyncEnable, false);
    if (!Succeeded(result))
        RaiseStatementError();
}

// An asynchronous ODBC call is polled by repeating it until it returns something other than
// StillExecuting. A driver that blocks instead is finished at the first call, and no wait box
// appears.
SQLResult tsSQLQuery::ExecuteAndWait()
{
    SQLResult result = SQLResult::StillExecuting;
    const auto finished = [&] {
        // Once there is a final result, Execute is not called again, as that would run the
        // statement a second time.
        if (result == SQLResult::StillExecuting)
            result = oStatement->Execute();
        return result != SQLResult::StillExecuting;
    };

    QElapsedTimer clock;
    clock.start();
    while (!finished()) {
        // After the delay the prompt does the polling and can cancel. If it returns early, the
        // loop goes on and offers it again, so a cancelled statement also ends through its own
        // result.
        if (clock.hasExpired(waitBoxDelay.count()))
            CurrentPrompts().WaitForStatement(finished, [this] { oStatement->Cancel(); });
    }
    return result;
}

void tsSQLQuery::RaiseStatementError() const
{
    throw Error(oStatement->ErrInfo() ? oStatement->ErrInfo()->ErrorMessage() : QString());
}

// User columns come first in the select list, so they are bound first. With two of them and fields
// 3 and 5 marked as used, these fields get positions 3 and 4.
void tsSQLQuery::BindColumns()
{
    BindUserColumns();
    for (const auto& field : aFlds) {
        if (field->lUsed)
            Bind(field);
    }
}

int tsSQLQuery::UserColumnsDelivered()
{
    const int listed = CalcUserColumns(cSQLUserCols);
    if (listed == 0 || lSQLSelectAll)
        return listed;
    // The generated columns come last, so the rest are the user's, however the list was counted: a "*" among
    // them, or a comma in a string that the server reads its own way, would otherwise shift every column.
    const auto generated = std::ranges::count_if(aFlds, [](const auto& field) { return field->lUsed; });
    const int delivered = oStatement->ColumnCount();
    // If the list counts as 1 item but the result has 9 columns, 2 of them generated, then 7
    // belong to the user. A result with no more columns than the generated ones falls back to the
    // counted list.
    return delivered > generated ? static_cast<int>(delivered - generated) : listed;
}

void tsSQLQuery::BindUserColumns()
{
    const int count = UserColumnsDelivered();
    for (int column = 1; column <= count; ++column) {
        const auto description = oStatement->DescribeCol(column);
        if (!description)
            RaiseStatementError();
        const auto& field = aUserCols.emplace_back(std::make_shared<tsSQLField>());
        // The driver's description must be in place before Bind, which makes the buffer for the
        // column.
        field->Describe(*description);
        Bind(field);
    }
}

void tsSQLQuery::Bind(const std::shared_ptr<tsSQLField>& column)
{
    // Added before the binding is tried, so that ReleaseResult also frees this buffer if BindCol
    // fails. The size after adding is the position, counted from 1.
    boundColumns_.push_back(column);
    column->nPosition = static_cast<int>(boundColumns_.size());
    if (!oStatement->BindCol(column->nPosition, column->AllocateBuffer()))
        RaiseStatementError();
}

// The statement goes first, because the driver has the addresses of the bound buffers as long as
// it exists. Position 0 then marks the columns as not selected, and the row state returns to that
// of a query not yet prepared.
void tsSQLQuery::ReleaseResult()
{
    oStatement.reset();
    for (const auto& column : boundColumns_) {
        column->FreeBuffers();
        column->nPosition = 0;
    }
    boundColumns_.clear();
    aUserCols.clear();
    ReleaseArea();
    cTable.clear();
    hasResult_ = false;
    lCursorEOF = false;
    nCursorRow = 0;
}

} // namespace tessaly
