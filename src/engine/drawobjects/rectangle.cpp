/*
 * Moves and resizes the box that underlies the objects of a band, and copies the object itself.
 * The moving setters all end in SetOrigin, and SetWidth and SetHeight pass through the virtual
 * SetSize, so a derived class can react to them. SetAbsWidth and SetAbsHeight write oBoundingBox
 * directly, which lets an override use them for corrections without calling itself.
 */
#include "engine/drawobjects/rectangle.h"

#include "engine/support/texts/drawobjects.h"

#include <cstdlib>

namespace tessaly {

tsRectangle::tsRectangle(QPoint origin, QSize size) : oBoundingBox(origin, size) {}

tsRectangle::tsRectangle(const tsRectangle&) = default;

tsRectangle::~tsRectangle() = default;

DrawObjectType tsRectangle::ObjType() const
{
    return DrawObjectType::Rectangle;
}

std::unique_ptr<tsRectangle> tsRectangle::Clone() const
{
    // The copy constructor is protected, so std::make_unique could not reach it. A derived class
    // has to override this, or its clone would be a bare tsRectangle.
    return std::unique_ptr<tsRectangle>(new tsRectangle(*this));
}

tsRectangle::StateCodes tsRectangle::States() const
{
    return {Text::ReadingRectangle, Text::CompilingRectangle};
}

bool tsRectangle::HasBorder() const
{
    return LeftThickness > 0 || TopThickness > 0 || RightThickness > 0 || BottomThickness > 0;
}

void tsRectangle::SetThickness(int allSides)
{
    LeftThickness = TopThickness = RightThickness = BottomThickness = allSides;
}

void tsRectangle::SetOrigin(QPoint origin)
{
    oBoundingBox.SetOrigin(origin);
}

void tsRectangle::SetLeft(int left)
{
    SetOrigin({left, WinTop()});
}

void tsRectangle::SetTop(int top)
{
    SetOrigin({WinLeft(), top});
}

void tsRectangle::SetRight(int right)
{
    // For a positive width `right` is the column just past the box: width 20 and right 30 put the
    // left at 10, covering 10 to 29. SetAbsRight takes the last column instead.
    SetLeft(right - oBoundingBox.Width());
}

void tsRectangle::SetBottom(int bottom)
{
    SetTop(bottom - oBoundingBox.Height());
}

void tsRectangle::SetBoundingBox(const BoundingBox& box)
{
    oBoundingBox = box;
}

void tsRectangle::SetSize(QSize size)
{
    oBoundingBox.SetSize(size);
}

void tsRectangle::SetEndPoint(QPoint point)
{
    oBoundingBox.SetEndPoint(point);
}

void tsRectangle::SetWidth(int width)
{
    SetSize({width, oBoundingBox.Height()});
}

void tsRectangle::SetHeight(int height)
{
    SetSize({oBoundingBox.Width(), height});
}

void tsRectangle::SetAbsRight(int right)
{
    BoundingBox& box = oBoundingBox;
    // With a positive width the left edge stays and `right` is included: left 10 and right 29 give
    // 29 + 1 - 10 = 20. Otherwise the origin is the right-hand end, so it moves to `right` and the
    // width is measured anew from there.
    if (box.Width() > 0)
        box.SetWidth(right + 1 - box.Left());
    else
        box = {right, box.Bottom(), box.Right() - right, box.Height()};
}

void tsRectangle::SetAbsTop(int top)
{
    BoundingBox& box = oBoundingBox;
    if (box.Height() > 0)
        box.SetHeight(top + 1 - box.Bottom());
    else
        box = {box.Left(), top, box.Width(), box.Top() - top};
}

void tsRectangle::SetAbsWidth(int width)
{
    BoundingBox& box = oBoundingBox;
    // Only the magnitude of the argument counts; the direction comes from the box. For a negative
    // width the origin is shifted instead, so that the left-hand end stays in place.
    const int extent = std::abs(width);
    if (box.Width() >= 0)
        box.SetWidth(extent);
    else
        box = {box.Right() + extent, box.Bottom(), -extent, box.Height()};
}

void tsRectangle::SetAbsHeight(int height)
{
    BoundingBox& box = oBoundingBox;
    const int extent = std::abs(height);
    if (box.Height() > 0)
        box.SetHeight(extent);
    else
        box = {box.Left(), box.Top() + extent, box.Width(), -extent};
}

} // namespace tessaly
