#pragma once

#include <QString>

#include <span>

namespace tessaly {

/// The operators of the filter page, in the order of its list.
enum class FilterOperator { None, ExactlyEqual, Equal, Less, Greater, FreeExpression };

/// The condition that the user puts on one field.
struct FilterRow {
    QString field; ///< Its display name.
    bool negated = false;
    FilterOperator comparison = FilterOperator::None;
    QString value = {}; ///< An expression, as it was typed.
    bool orEqual = false;

    bool HasCondition() const { return comparison != FilterOperator::None; }
    bool TakesOrEqual() const
    {
        return comparison == FilterOperator::Less || comparison == FilterOperator::Greater;
    }

    /// The condition as an expression; empty when there is none.
    QString GimmeExpression() const;
};

/// The expression that holds when the conditions of all rows do; empty when there are none.
QString BuildExpression(std::span<const FilterRow> rows);

} // namespace tessaly
