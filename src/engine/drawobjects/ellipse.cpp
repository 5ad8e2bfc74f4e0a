/*
 * Gives the rectangle's box the looks of an ellipse: printing and painting both end in DrawEllipse
 * and differ only in the target they build for it.
 */
#include "engine/drawobjects/ellipse.h"

#include "engine/drawobjects/shapes.h"
#include "engine/support/texts/drawobjects.h"

namespace tessaly {

DrawObjectType tsEllipse::ObjType() const
{
    return DrawObjectType::Ellipse;
}

std::unique_ptr<tsRectangle> tsEllipse::Clone() const
{
    // Copies as the derived type, so that the copy still draws as an ellipse.
    return std::make_unique<tsEllipse>(*this);
}

tsRectangle::StateCodes tsEllipse::States() const
{
    return {Text::ReadingEllipse, Text::CompilingEllipse};
}

void tsEllipse::Draw(const PrintContext& context)
{
    DrawEllipse(ShapeTarget::ForPrinting(context), *this);
}

void tsEllipse::PaintBody(DeviceContext& context, const PaintOptions& options) const
{
    DrawEllipse({.context = context, .shadow = options.shadow}, *this);
}

} // namespace tessaly
