/*
 * Lets a field of an open table be read by area and position, as text for an expression or as a
 * value for sorting.
 */
#include "engine/datasources/rdd_field.h"

#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"

#include <utility>

namespace tessaly {

tsRDDField::tsRDDField(int area, int position, QString name, QString displayName)
    : nArea(area), nPosition(position)
{
    cName = std::move(name);
    cAbsName = std::move(displayName);
}

QString tsRDDField::MacroExpression() const
{
    return QString("tsFieldGet(%1,%2)").arg(nArea).arg(nPosition);
}

Value tsRDDField::SortValue() const
{
    WorkArea& area = Area(nArea);
    Value value = area.FieldGet(nPosition);
    // A memo is padded or cut to a fixed length, which bounds its share of a sort key.
    if (area.Field(nPosition).type == FieldType::Memo)
        return value.AsText().leftJustified(sortedTextLength, u' ', true);
    return value;
}

} // namespace tessaly
