/*
 * Writes the filter page's rows as expression text and joins them with .and. into one filter. Rows
 * without a condition leave no trace, so the result is empty if none has one.
 */
#include "designer/wizards/filter_row.h"

#include <QStringList>

#include <algorithm>

namespace tessaly {
namespace {

// orEqual counts only for Less and Greater; the other operators ignore it.
QString Affirmative(const FilterRow& row)
{
    switch (row.comparison) {
    case FilterOperator::ExactlyEqual: return row.field + " == " + row.value;
    case FilterOperator::Equal: return row.field + " = " + row.value;
    case FilterOperator::Less: return row.field + (row.orEqual ? " <= " : " < ") + row.value;
    case FilterOperator::Greater: return row.field + (row.orEqual ? " >= " : " > ") + row.value;
    case FilterOperator::FreeExpression: return row.value;
    case FilterOperator::None: break;
    }
    return {};
}

} // namespace

QString FilterRow::GimmeExpression() const
{
    // The brackets make the negation cover the whole comparison: field A, Less and value 5 give
    // "!(A < 5)".
    return negated && HasCondition() ? "!(" + Affirmative(*this) + ")" : Affirmative(*this);
}

QString BuildExpression(std::span<const FilterRow> rows)
{
    // A lone condition needs no brackets. With two, "X .or. Y" and "A = 1" become "(X .or. Y)
    // .and. A = 1".
    const bool several = std::ranges::count_if(rows, &FilterRow::HasCondition) > 1;
    QStringList conditions;
    for (const FilterRow& row : rows) {
        // An ".or." in a free expression would otherwise reach across the other conditions.
        if (several && row.comparison == FilterOperator::FreeExpression && !row.negated)
            conditions.append("(" + row.value + ")");
        else if (row.HasCondition())
            conditions.append(row.GimmeExpression());
    }
    return conditions.join(" .and. ");
}

} // namespace tessaly
