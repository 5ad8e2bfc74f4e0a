/*
 * Turns a font request into the em size, rotation and Qt font to use for it.
 */
#include "platform/graphics/font.h"

#include "platform/graphics/typeface.h"

#include <QTransform>

#include <algorithm>

namespace tessaly {

int Font::EmSize() const
{
    return height == 0 ? DefaultHeight : std::clamp(height, 1, MaxHeight);
}

QTransform Font::Rotation() const
{
    // Qt's positive angles turn clockwise on a y axis that grows downwards, hence the minus: 900
    // becomes -90 degrees.
    return QTransform().rotate(-(escapement % 3600) / 10.0);
}

QFont Font::ToQFont() const
{
    QFont font = Typeface::Of(*this).AsQFont();
    font.setPixelSize(EmSize());
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

} // namespace tessaly
