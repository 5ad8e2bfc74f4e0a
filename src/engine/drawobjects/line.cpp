#include "engine/drawobjects/line.h"

#include "engine/drawobjects/shapes.h"
#include "engine/support/texts/drawobjects.h"

namespace tessaly {

DrawObjectType tsLine::ObjType() const
{
    return DrawObjectType::Line;
}

std::unique_ptr<tsRectangle> tsLine::Clone() const
{
    return std::make_unique<tsLine>(*this);
}

tsRectangle::StateCodes tsLine::States() const
{
    return {Text::ReadingLine, Text::CompilingLine};
}

void tsLine::PrintInit()
{
    // Normalising the box, as other objects do, would lose the direction.
}

void tsLine::Draw(const PrintContext& context)
{
    DrawStroke(ShapeTarget::ForPrinting(context), *this);
}

} // namespace tessaly
