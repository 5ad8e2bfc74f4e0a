#pragma once

#include "engine/datasources/crosstab/tally.h"
#include "platform/runtime/value.h"

#include <QString>

// The five summary functions. Given the number of a column, each answers that cell of the line with the row
// text and adds it to the running totals. Given one of the two codes, it answers that total and clears it.

namespace tessaly {

class TsCrossTabField;

inline constexpr int lineTotalCode = -1;
inline constexpr int grandTotalCode = -2;

/// These give 0 where there are no values. An average, of a total too, is that of the single values.
Value _CTAverage(const TsCrossTabField& field, int column, const QString& rowText = {});
Value _CTCount(const TsCrossTabField& field, int column, const QString& rowText = {});
Value _CTSum(const TsCrossTabField& field, int column, const QString& rowText = {});

/// Where there are no values, these give the empty text for a cell and NIL for a total.
Value _CTMaximum(const TsCrossTabField& field, int column, const QString& rowText = {});
Value _CTMinimum(const TsCrossTabField& field, int column, const QString& rowText = {});

using Aggregate = Value (*)(const TsCrossTabField&, int column, const QString& rowText);

/// Null for an unknown function.
Aggregate AggregateFor(SumFunction function);

} // namespace tessaly
