/*
 * Turns a rectangle's fields into the texts and attribute tree that the designer shows, and takes
 * changed settings back into those fields. Attributes builds the tree from the pens, the fills and
 * the print condition, while the _Set methods each write one group of fields. Changing the text of
 * the print condition does not compile it; BindExpressions does that separately.
 */
#include "engine/drawobjects/attribute_tree.h"
#include "engine/drawobjects/object_properties.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/expressions/expression_scope.h"
#include "engine/support/language.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>

// An object's settings, as the designer shows and changes them.

namespace tessaly {

namespace {

ObjectAttributeTree SideAttributes(const tsRectangle& object)
{
    ObjectAttributeTree tree;
    Append(tree, PenAttributes(object.LeftPen(), Text::LeftThickness, Text::LeftStyle, Text::LeftColour));
    Append(tree, PenAttributes(object.TopPen(), Text::TopThickness, Text::TopStyle, Text::TopColour));
    Append(tree, PenAttributes(object.RightPen(), Text::RightThickness, Text::RightStyle, Text::RightColour));
    Append(tree,
           PenAttributes(object.BottomPen(), Text::BottomThickness, Text::BottomStyle, Text::BottomColour));
    return tree;
}

// A rounded frame is listed with its corner size and one outline, taken from the left pen. The
// other three pens keep their values but do not appear.
ObjectAttributeTree RoundedAttributes(const tsRectangle& object)
{
    ObjectAttributeTree tree{
        {tsLangString(Text::RoundedCorners)},
        AttributeGroup(Text::CornerSize, {Attribute(Text::Width, object.EllipseWidth),
                                          Attribute(Text::Height, object.EllipseHeight)}),
    };
    Append(tree, OutlineAttributes(object.LeftPen()));
    return tree;
}

} // namespace

bool tsRectangle::CanPerformEditAction(std::optional<EditActionCode>) const
{
    return true;
}

std::vector<ObjectProperty> tsRectangle::Properties() const
{
    using enum ObjectProperty;
    return {PrintWhen, Border, Shadow, Background};
}

bool tsRectangle::CheckState(ObjectProperty property) const
{
    // PrintWhen counts as set as soon as its text is not blank, whether or not it compiles.
    switch (property) {
    case ObjectProperty::PrintWhen: return !IsBlankText(PrintWhenExp);
    case ObjectProperty::Border: return HasBorder();
    case ObjectProperty::Shadow: return HasShadow();
    case ObjectProperty::Background: return HasBackground();
    default: return false;
    }
}

ObjectAttribute tsRectangle::PositionAttribute() const
{
    const auto point = [](int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); };
    // All five texts go into one arg call, which fills the places in a single pass, so a percent
    // sign in the translated word is not taken for a place. Left 10, bottom 20, right 110, top 60,
    // width 100 and height 40 give "(10, 20)", the word, then "(110, 60)  (100 x 40)".
    return {QStringLiteral("%1 %2 %3  (%4 x %5)")
                .arg(point(AbsLeft(), AbsBottom()), tsLangString(Text::PositionTo),
                     point(AbsRight(), AbsTop()), QString::number(AbsWidth()), QString::number(AbsHeight()))};
}

ObjectAttributeTree tsRectangle::Attributes() const
{
    return {
        PositionAttribute(),
        AttributeGroup(Text::Borders, Rounded ? RoundedAttributes(*this) : SideAttributes(*this)),
        AttributeGroup(Text::BackgroundFill, {Attribute(Text::Fill, TranslateBackStyle(BackStyle)),
                                              Attribute(Text::Colour, BackColor)}),
        AttributeGroup(Text::Shadow,
                       {Attribute(Text::Colour, ShadowBackColor),
                        Attribute(Text::ShadowStyle, TranslateBackStyle(ShadowBackStyle)),
                        Attribute(Text::ShadowOffsetX, ShadowX), Attribute(Text::ShadowOffsetY, ShadowY)}),
        Attribute(Text::PrintWhen,
                  IsBlankText(PrintWhenExp) ? tsLangString(Text::AttributeNone) : PrintWhenExp),
    };
}

void tsRectangle::_SetBackground(const BackgroundSettings& settings)
{
    Apply(BackColor, settings.color);
    Apply(BackStyle, settings.style);
}

// An existing background keeps its colour and style; white is filled in just where HasBackground
// finds none.
void tsRectangle::MakeOpaque()
{
    if (!HasBackground())
        _SetBackground({Colors::White, BrushStyle::Solid});
}

void tsRectangle::_SetShadow(const ShadowSettings& settings)
{
    Apply(ShadowX, settings.x);
    Apply(ShadowY, settings.y);
    Apply(ShadowBackColor, settings.color);
    Apply(ShadowBackStyle, settings.style);
}

// The four sides are handled whether or not the frame is rounded, although Attributes then shows
// the left pen alone.
void tsRectangle::_SetBorder(const BorderSettings& settings)
{
    settings.left.ApplyTo(LeftThickness, LeftStyle, LeftColor);
    settings.top.ApplyTo(TopThickness, TopStyle, TopColor);
    settings.right.ApplyTo(RightThickness, RightStyle, RightColor);
    settings.bottom.ApplyTo(BottomThickness, BottomStyle, BottomColor);
    Apply(Rounded, settings.rounded);
    Apply(EllipseWidth, settings.ellipseWidth);
    Apply(EllipseHeight, settings.ellipseHeight);
}

void tsRectangle::_SetPosition(const PositionSettings& settings)
{
    // A setting that is not given keeps the present value, with AbsBottom as the vertical start,
    // the same edge that PositionAttribute pairs with the left one. Width and height are raised to
    // at least 1, so a width of 0 or -5 becomes 1; this also holds for a present size that is
    // kept.
    oBoundingBox = {settings.left.value_or(AbsLeft()), settings.top.value_or(AbsBottom()),
                    std::max(settings.width.value_or(AbsWidth()), 1),
                    std::max(settings.height.value_or(AbsHeight()), 1)};
}

bool tsRectangle::AutoSize(std::optional<int>)
{
    // The box is left as it is, whatever is passed.
    return false;
}

void tsRectangle::BindExpressions(ExpressionScope* section)
{
    // A null section drops the block, and Ok2Print then lets the rectangle print. Unlike
    // InitExpressions, this reports nothing when the text gives no block.
    PrintWhenBlk = section ? section->ExpBlk(PrintWhenExp) : Block();
}

} // namespace tessaly
