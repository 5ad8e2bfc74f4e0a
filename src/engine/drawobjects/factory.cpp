/*
 * Creates drawing objects by type code through a table of maker functions. The kinds known here
 * are in the table from the start, and higher layers add theirs by registering, which must happen
 * before such an object is asked for.
 */
#include "engine/drawobjects/factory.h"

#include "engine/drawobjects/ellipse.h"
#include "engine/drawobjects/fixed_field.h"
#include "engine/drawobjects/line.h"
#include "engine/drawobjects/picture.h"
#include "engine/drawobjects/text.h"

#include <map>
#include <utility>

namespace tessaly {

namespace {

template <class Object>
std::unique_ptr<tsRectangle> Make(const NewDrawObject& object)
{
    return std::make_unique<Object>(object.origin, object.size);
}

std::unique_ptr<tsRectangle> MakeFixedField(const NewDrawObject& object)
{
    return std::make_unique<tsFixedField>(object.origin, object.size, object.displayText);
}

std::map<DrawObjectType, DrawObjectMaker>& Makers()
{
    // Built on the first call, so that registering works even while other static objects are still
    // being initialised.
    static std::map<DrawObjectType, DrawObjectMaker> makers{
        {DrawObjectType::Ellipse, Make<tsEllipse>},     {DrawObjectType::Field, Make<tsField>},
        {DrawObjectType::Line, Make<tsLine>},           {DrawObjectType::Picture, Make<tsPicture>},
        {DrawObjectType::Rectangle, Make<tsRectangle>}, {DrawObjectType::Text, Make<tsText>},
        {DrawObjectType::FixedField, MakeFixedField},
    };
    return makers;
}

} // namespace

void RegisterDrawObject(DrawObjectType type, DrawObjectMaker maker)
{
    // A type that is already in the table gets the new maker in place of the old.
    Makers()[type] = std::move(maker);
}

std::unique_ptr<tsRectangle> CreateTsDrawObject(DrawObjectType type, QPoint origin, QSize size,
                                                const QString& displayText, tsDataSource* dataSource)
{
    // Looking up with [] would add an empty maker for an unknown type, and calling that would
    // throw.
    const auto maker = Makers().find(type);
    return maker == Makers().end() ? nullptr : maker->second({origin, size, displayText, dataSource});
}

} // namespace tessaly
