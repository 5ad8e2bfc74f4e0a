// The clauses of the report's query, as a host reads and replaces them.

#include "api/report.h"
#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"

namespace tessaly {
namespace {

// Null when the report answers no section or the section no data source. Read and Write both test
// for that before they touch oPrimary.
tsDataSource* SourceOf(const TsReport& report)
{
    const tsSection* section = report._GetSection();
    return section ? section->DataSource() : nullptr;
}

// The answer tells three cases apart: false without a data source, a default Value when the
// primary table is no tsSQLQuery, and otherwise the clause itself.
template <class T>
Value Read(const TsReport& report, T tsSQLQuery::*clause)
{
    const tsDataSource* source = SourceOf(report);
    if (!source)
        return false;
    // A dynamic_cast of a null pointer answers null, so an empty oPrimary also ends in the default
    // Value.
    const auto* query = dynamic_cast<const tsSQLQuery*>(source->oPrimary.get());
    return query ? Value(query->*clause) : Value();
}

/// The mark keeps the designer from replacing the text with a generated one unasked.
template <class T>
bool Write(TsReport& report, T tsSQLQuery::*clause, const T& value, bool tsSQLQuery::*editedMark = nullptr)
{
    const tsDataSource* source = SourceOf(report);
    if (!source)
        return false;
    // With a primary table of another class nothing is stored, yet the answer is still true: it
    // tells only that there is a data source.
    if (auto* query = dynamic_cast<tsSQLQuery*>(source->oPrimary.get())) {
        query->*clause = value;
        // The mark is set even when the new text equals the old one or is empty, and nothing here
        // clears it again.
        if (editedMark)
            query->*editedMark = true;
    }
    return true;
}

} // namespace

bool TsReport::SQLAlwaysSelectAll() const
{
    // IsTrue folds the cases of Read into a bool, so here a missing data source looks the same as
    // a flag that is off.
    return Read(*this, &tsSQLQuery::lSQLSelectAll).IsTrue();
}

bool TsReport::SetSQLAlwaysSelectAll(bool all)
{
    return Write(*this, &tsSQLQuery::lSQLSelectAll, all);
}

Value TsReport::SQLUserCols() const
{
    return Read(*this, &tsSQLQuery::cSQLUserCols);
}

bool TsReport::SetSQLUserCols(const QString& columns)
{
    // T is deduced from both the member and the value, so the two must have exactly the same type,
    // here QString.
    return Write(*this, &tsSQLQuery::cSQLUserCols, columns);
}

Value TsReport::SQLDistinct() const
{
    // A false can mean a missing data source as well as a stored false.
    return Read(*this, &tsSQLQuery::lSQLDistinct);
}

bool TsReport::SetSQLDistinct(bool distinct)
{
    return Write(*this, &tsSQLQuery::lSQLDistinct, distinct);
}

Value TsReport::SQLFrom() const
{
    return Read(*this, &tsSQLQuery::cSQLFrom);
}

bool TsReport::SetSQLFrom(const QString& clause)
{
    // Only this clause, the table condition and the order pass a mark; the other setters store the
    // value alone.
    return Write(*this, &tsSQLQuery::cSQLFrom, clause, &tsSQLQuery::lFromChg);
}

Value TsReport::SQLTableWhere() const
{
    return Read(*this, &tsSQLQuery::cSQLWhere);
}

bool TsReport::SetSQLTableWhere(const QString& condition)
{
    return Write(*this, &tsSQLQuery::cSQLWhere, condition, &tsSQLQuery::lWhereChg);
}

Value TsReport::SQLFilterWhere() const
{
    return Read(*this, &tsSQLQuery::cSQLFilter);
}

bool TsReport::SetSQLFilterWhere(const QString& condition)
{
    // Kept in a member of its own, so replacing the filter leaves the condition of
    // SetSQLTableWhere and its mark as they are.
    return Write(*this, &tsSQLQuery::cSQLFilter, condition);
}

Value TsReport::SQLGroupBy() const
{
    return Read(*this, &tsSQLQuery::cSQLGroupBy);
}

bool TsReport::SetSQLGroupBy(const QString& clause)
{
    return Write(*this, &tsSQLQuery::cSQLGroupBy, clause);
}

Value TsReport::SQLHaving() const
{
    return Read(*this, &tsSQLQuery::cSQLHaving);
}

bool TsReport::SetSQLHaving(const QString& condition)
{
    return Write(*this, &tsSQLQuery::cSQLHaving, condition);
}

Value TsReport::SQLUnion() const
{
    return Read(*this, &tsSQLQuery::cSQLUnion);
}

bool TsReport::SetSQLUnion(const QString& statement)
{
    return Write(*this, &tsSQLQuery::cSQLUnion, statement);
}

Value TsReport::SQLOrderBy() const
{
    return Read(*this, &tsSQLQuery::cSQLOrderBy);
}

bool TsReport::SetSQLOrderBy(const QString& clause)
{
    return Write(*this, &tsSQLQuery::cSQLOrderBy, clause, &tsSQLQuery::lOrderChg);
}

Value TsReport::SQLDelimiter() const
{
    return Read(*this, &tsSQLQuery::cSQLColDelim);
}

bool TsReport::SetSQLDelimiter(const QString& delimiter)
{
    return Write(*this, &tsSQLQuery::cSQLColDelim, delimiter);
}

} // namespace tessaly
