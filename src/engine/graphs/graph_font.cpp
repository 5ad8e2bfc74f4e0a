/*
 * Wraps the font object that a parent chart object holds under a property, and moves its five
 * style settings as one value between fonts.
 */
#include "engine/graphs/graph_font.h"

namespace tessaly {

tsGraphFont::tsGraphFont(ChartHandle parent, ChartPropertyId property)
    : ChartObject(ChartProperty<ChartHandle>(parent, property))
{
}

GraphFontStyle tsGraphFont::Style() const
{
    return {Name(), Bold(), Italic(), Underline(), Color()};
}

void tsGraphFont::SetStyle(const GraphFontStyle& style)
{
    SetName(style.name);
    SetBold(style.bold);
    SetItalic(style.italic);
    SetUnderline(style.underline);
    SetColor(style.color);
}

} // namespace tessaly
