/*
 * Serves the design side of a field: what it lists for the object inspector, how edited settings
 * are taken over, and how the box is sized to a sample value. The expression's text and its
 * compiled block belong together: either both are replaced, or the block is compiled anew from the
 * text.
 */
#include "engine/drawobjects/attribute_tree.h"
#include "engine/drawobjects/field.h"
#include "engine/drawobjects/object_properties.h"
#include "engine/expressions/evaluation.h"
#include "engine/expressions/expression_scope.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>

namespace tessaly {

QString tsField::DesignText() const
{
    return Expression;
}

std::vector<ObjectProperty> tsField::Properties() const
{
    using enum ObjectProperty;
    return {PrintWhen, Border, Shadow, Font, FontRotation, AutoSize, Background, FieldSpecs, TextAlign};
}

ObjectAttributeTree tsField::Attributes() const
{
    // A blank picture would leave the line without a visible value.
    const QString picture = IsBlankText(Picture) ? tsLangString(Text::AttributeNone) : Picture;
    ObjectAttributeTree tree = tsRectangle::Attributes();
    Append(tree, {
                     Attribute(Text::FieldExpression, Expression),
                     FontAttributes(),
                     Attribute(Text::FormatPicture, picture),
                     Attribute(Text::TextAlign, TranslateAlign(Alignment)),
                     Attribute(Text::PrintDuplicates, PrintDups),
                     Attribute(Text::VerticalShrink, VertShrink),
                     Attribute(Text::RichText, RTFStream),
                 });
    return tree;
}

void tsField::_SetTextAlign(std::optional<TextAlignment> alignment)
{
    if (!RTFStream)
        TextBox::_SetTextAlign(alignment);
}

void tsField::_SetFieldSpecs(const FieldSettings& settings, ExpressionScope& section)
{
    Apply(PrintWhenExp, settings.printWhen);
    // Compiled after the text is settled, so that the block belongs to the condition that the
    // field now holds.
    PrintWhenBlk = section.ExpBlk(PrintWhenExp);
    if (settings.expression) {
        Expression = settings.expression->text;
        ExpBlk = settings.expression->block;
    }
    Apply(RTFStream, settings.richText);
    Apply(Alignment, settings.alignment);
    Apply(Picture, settings.picture);
    Apply(VertShrink, settings.verticalShrink);
    Apply(PrintDups, settings.printDuplicates);
}

bool tsField::AutoSize(std::optional<int>)
{
    constexpr qsizetype unknownLength = 10;
    if (IsBlankText(Expression))
        return true;

    const Value sample = ExecuteCodeBlock(ExpBlk);
    // A picture that fails on the sample counts as 0 characters; an expression without a block is
    // taken to need 10.
    const qsizetype length =
        ExpBlk ? Protected([&] { return Transform(sample, Picture).size(); }).value_or(0) : unknownLength;
    // With a cell 16 high, borders of 1 and padding of 2, a line needs 16 + 1 + 1 + 4 = 22. A
    // taller box keeps its height.
    const int oneLine = CharacterCell().height() + TopThickness + BottomThickness + 2 * Padding;
    SizeForCharacters(length, std::max(AbsHeight(), oneLine));
    if (sample.IsNumber())
        Alignment = TextAlignment::Right;
    return true;
}

void tsField::BindExpressions(ExpressionScope* section)
{
    tsRectangle::BindExpressions(section);
    // Without a section the old block is dropped, and a field printed in that state shows the text
    // for an invalid value.
    ExpBlk = section ? section->ExpBlk(Expression) : Block();
}

} // namespace tessaly
