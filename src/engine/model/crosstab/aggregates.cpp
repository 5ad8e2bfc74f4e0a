/*
 * Answers the figures of a cross-tab. Each of the five functions hands its SumFunction to
 * Summarise, which takes a cell or one of the two totals from the field's data source, and
 * AggregateFor picks the function for a setting. Taking a figure changes the running totals, so
 * ask for each cell once, and before the line's total.
 */
#include "engine/model/crosstab/aggregates.h"

#include "engine/datasources/crosstab/data_source_ct.h"
#include "engine/model/crosstab/cross_tab_fields.h"

namespace tessaly {
namespace {

Value Summarise(SumFunction function, const TsCrossTabField& field, int column, const QString& rowText)
{
    tsDataSourceCT& source = field.Source();
    // The negative codes are sorted out first, so they never reach TakeCell as column numbers.
    if (column == lineTotalCode)
        return source.TakeLineTotal().Result(function);
    if (column == grandTotalCode)
        return source.TakeGrandTotal().Result(function);
    const Value cell = source.TakeCell(rowText, column).Result(function);
    return cell.IsNil() ? QString() : cell;
}

} // namespace

Value _CTAverage(const TsCrossTabField& field, int column, const QString& rowText)
{
    return Summarise(SumFunction::Average, field, column, rowText);
}

Value _CTCount(const TsCrossTabField& field, int column, const QString& rowText)
{
    return Summarise(SumFunction::Count, field, column, rowText);
}

Value _CTSum(const TsCrossTabField& field, int column, const QString& rowText)
{
    return Summarise(SumFunction::Sum, field, column, rowText);
}

Value _CTMaximum(const TsCrossTabField& field, int column, const QString& rowText)
{
    return Summarise(SumFunction::Maximum, field, column, rowText);
}

Value _CTMinimum(const TsCrossTabField& field, int column, const QString& rowText)
{
    return Summarise(SumFunction::Minimum, field, column, rowText);
}

Aggregate AggregateFor(SumFunction function)
{
    switch (function) {
    case SumFunction::Average: return _CTAverage;
    case SumFunction::Count: return _CTCount;
    case SumFunction::Maximum: return _CTMaximum;
    case SumFunction::Minimum: return _CTMinimum;
    case SumFunction::Sum: return _CTSum;
    }
    // Reached only by a value outside the enumeration; callers must test for null before calling.
    return nullptr;
}

} // namespace tessaly
