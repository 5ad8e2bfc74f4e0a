/*
 * Supplies what the designer needs of a line: its painting, handles, menu properties, attribute
 * tree and the appliers for dialog settings. Painting uses the same DrawStroke as printing, and
 * pen changes go to the left side, whose pen draws the stroke.
 */
#include "engine/drawobjects/attribute_tree.h"
#include "engine/drawobjects/line.h"
#include "engine/drawobjects/object_properties.h"
#include "engine/drawobjects/shapes.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/runtime/text_rules.h"

namespace tessaly {

void tsLine::PaintBody(DeviceContext& context, const PaintOptions&) const
{
    DrawStroke({context}, *this);
}

std::vector<tsRectangle::Handle> tsLine::Handles() const
{
    // The corners come first.
    std::vector<Handle> handles = tsRectangle::Handles();
    handles.resize(4);
    return handles;
}

std::vector<QPoint> tsLine::PaintedHandles() const
{
    return {Origin(), EndPoint()};
}

std::vector<ObjectProperty> tsLine::Properties() const
{
    return {ObjectProperty::PrintWhen, ObjectProperty::LineStyle};
}

ObjectAttributeTree tsLine::Attributes() const
{
    ObjectAttributeTree tree{PositionAttribute()};
    Append(tree, OutlineAttributes(LeftPen()));
    tree.push_back(
        Attribute(Text::PrintWhen, IsBlankText(PrintWhenExp) ? QStringLiteral("<nil>") : PrintWhenExp));
    return tree;
}

void tsLine::_SetPosition(const PositionSettings& settings)
{
    // The direction is noted before the base class places the box, so that it can be restored
    // afterwards. From (10, 50) to (40, 20) only y decreases, so the tests differ and the line
    // rises; drawn the other way round, only x decreases and the answer is the same.
    const bool rises = (EndPoint().x() < Origin().x()) != (EndPoint().y() < Origin().y());
    tsRectangle::_SetPosition(settings);
    if (rises) {
        const QPoint upperRight(AbsRight(), AbsBottom());
        SetOrigin({AbsLeft(), AbsTop()});
        SetEndPoint(upperRight);
    }
}

void tsLine::_SetLineStyle(const LineSettings& settings)
{
    settings.ApplyTo(LeftThickness, LeftStyle, LeftColor);
}

} // namespace tessaly
