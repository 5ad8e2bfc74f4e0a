/*
 * Looks up a work area and then a field in it, and returns the field's value if that is text. Each
 * step that finds nothing ends the search.
 */
#include "engine/drawobjects/work_area_text.h"

#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/runtime/value.h"

namespace tessaly {

std::optional<QString> WorkAreaText(const Value& field, const Value& area)
{
    const int number = area.IsNil()    ? CurrentAreaNumber()
                       : area.IsText() ? AreaNumber(area.AsText())
                                       : area.AsInt();
    WorkArea* table = FindArea(number);
    if (!table)
        return std::nullopt;
    const int position = field.IsText() ? table->FieldPos(field.AsText()) : field.AsInt();
    // Positions count from 1, so a table of five fields accepts 1 to 5.
    if (position < 1 || position > table->FieldCount())
        return std::nullopt;
    const Value value = table->FieldGet(position);
    // Other types are not converted, and an empty text still counts as text.
    return value.IsText() ? std::optional(value.AsText()) : std::nullopt;
}

} // namespace tessaly
