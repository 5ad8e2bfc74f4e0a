/*
 * Describes a fixed text to the designer and fits its box to its content. `AutoSize` measures the
 * text itself and can wrap it at the edge of the print area, whereas `AutoSizeAbsolute` merely
 * counts characters. Both keep the upper left corner.
 */
#include "engine/drawobjects/attribute_tree.h"
#include "engine/drawobjects/object_properties.h"
#include "engine/drawobjects/text.h"
#include "engine/drawobjects/units.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/graphics/font_metrics.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

QString tsText::DesignText() const
{
    return TextValue;
}

std::vector<ObjectProperty> tsText::Properties() const
{
    using enum ObjectProperty;
    return {PrintWhen, Border, Shadow, Font, FontRotation, AutoSize, Background, TextAlign};
}

ObjectAttributeTree tsText::Attributes() const
{
    ObjectAttributeTree tree = tsRectangle::Attributes();
    Append(tree, {Attribute(Text::TextValue, TextValue), FontAttributes()});
    return tree;
}

bool tsText::AutoSize(std::optional<int> printAreaWidth)
{
    constexpr int sideRoom = 4 * Padding;
    constexpr int blankSampleLength = 10;

    const FontMetrics metrics(ToFont());
    const bool blank = IsBlankText(TextValue);
    // A blank text has nothing to measure, so ten spaces stand in for it and leave a box that can
    // still be seen and grasped.
    const QString sample = blank ? QString(blankSampleLength, u' ') : TextValue;

    // Rounding the width down would wrap the last word. Measured unwrapped, a tab reaches its stop as it is
    // drawn, and the widest line counts.
    constexpr int unbounded = 1 << 30;
    int width = blank ? RoundToUnits(std::ceil(metrics.Width(sample)))
                      : RoundToUnits(metrics.WrappedExtent(sample, unbounded).width() + 1);
    if (printAreaWidth)
        width = std::max(std::min(width, *printAreaWidth - WinLeft() - sideRoom), 1);
    // The second measurement wraps at the final width, which gives the height for the lines that
    // result.
    const QSize text = blank ? QSize(width, CharacterCell().height()) : metrics.WrappedExtent(sample, width);

    oBoundingBox = {WinLeft(), WinTop(), text.width() + LeftThickness + RightThickness + sideRoom,
                    text.height() + TopThickness + BottomThickness + 2 * Padding};
    return true;
}

void tsText::AutoSizeAbsolute()
{
    if (TextValue.isEmpty())
        return;
    // The present height is kept if a line fits in it. Without borders and with a cell 17 high, a
    // box of 40 stays at 40, while one of 10 grows to 17 + 6 = 23.
    const int textHeight = std::max(AbsHeight() - TopThickness - 2 * Padding, CharacterCell().height());
    SizeForCharacters(TextValue.size(), textHeight + BottomThickness + 2 * Padding);
}

} // namespace tessaly
