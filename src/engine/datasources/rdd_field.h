#pragma once

#include "engine/datasources/sort_order.h"

#include <QString>

namespace tessaly {

/// A field of a connected DBF table.
class tsRDDField : public SortableField {
public:
    tsRDDField(int area, int position, QString name, QString displayName);

    /// "tsFieldGet(3,7)" for field 7 of area 3.
    QString MacroExpression() const override;
    Value SortValue() const override;

    int nArea;
    int nPosition; ///< from 1
};

} // namespace tessaly
