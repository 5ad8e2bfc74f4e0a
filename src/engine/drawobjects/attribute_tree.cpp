/*
 * Turns the properties of drawing objects into a tree of texts in the user's language. The
 * `Attribute` overloads turn a value into text and end in the one for strings, which joins name
 * and value; `AttributeGroup` puts such lines under a caption. The translating functions look
 * codes up in small tables through `NameOf`.
 */
#include "engine/drawobjects/attribute_tree.h"

#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/texts/drawobjects.h"

#include <initializer_list>
#include <utility>

namespace tessaly {

namespace {

// `Code` is deduced from the first argument alone, which lets callers write the pairs as bare
// braces.
template <class Code>
QString NameOf(Code code, std::initializer_list<std::pair<Code, TextId>> names)
{
    for (const auto& [known, name] : names) {
        if (known == code)
            return tsLangString(name);
    }
    // A code that is not in the table still gives a text, so callers need no check of their own.
    return internalErrorText;
}

} // namespace

ObjectAttribute Attribute(TextId name, const QString& value)
{
    return {tsLangString(name) + " = " + value.trimmed()};
}

ObjectAttribute Attribute(TextId name, int value)
{
    return Attribute(name, QString::number(value));
}

// A plain string literal as value would choose this overload, since a pointer converts to bool
// before it converts to QString. Such texts must be passed as QString.
ObjectAttribute Attribute(TextId name, bool value)
{
    return Attribute(name, tsLangString(value ? Text::AttributeYes : Text::AttributeNo));
}

ObjectAttribute Attribute(TextId name, Color value)
{
    const auto part = [](TextId component, int amount) {
        return QStringLiteral("%1(%2)").arg(tsLangString(component), QString::number(amount));
    };
    // Amounts of 255, 0 and 10 appear as 255, 0 and 10 in parentheses, each behind the name of its
    // component.
    return Attribute(name, QStringLiteral("%1, %2, %3")
                               .arg(part(Text::Red, value.Red), part(Text::Green, value.Green),
                                    part(Text::Blue, value.Blue)));
}

ObjectAttribute AttributeGroup(TextId caption, ObjectAttributeTree children)
{
    return {tsLangString(caption), std::move(children)};
}

ObjectAttributeTree PenAttributes(const Pen& pen, TextId thickness, TextId style, TextId color)
{
    return {Attribute(thickness, pen.width), Attribute(style, TranslateStyle(pen.style)),
            Attribute(color, pen.color)};
}

ObjectAttributeTree OutlineAttributes(const Pen& pen)
{
    return PenAttributes(pen, Text::OutlineThickness, Text::OutlineStyle, Text::OutlineColour);
}

// `more` must not be `tree` itself, because insert may not read from the container it is changing.
void Append(ObjectAttributeTree& tree, const ObjectAttributeTree& more)
{
    tree.insert(tree.end(), more.begin(), more.end());
}

QString TranslateBackStyle(BrushStyle style)
{
    using enum BrushStyle;
    return NameOf(style, {{Hollow, Text::FillNone},
                          {Solid, Text::FillSolid},
                          {Horizontal, Text::FillHorizontal},
                          {Vertical, Text::FillVertical},
                          {ForwardDiagonal, Text::FillForwardDiagonal},
                          {BackwardDiagonal, Text::FillBackwardDiagonal},
                          {Cross, Text::FillCross},
                          {DiagonalCross, Text::FillDiagonalCross}});
}

QString TranslateStyle(PenStyle style)
{
    using enum PenStyle;
    return NameOf(style, {{Solid, Text::PenSolid},
                          {Dash, Text::PenDash},
                          {Dot, Text::PenDot},
                          {DashDot, Text::PenDashDot},
                          {DashDotDot, Text::PenDashDotDot}});
}

QString TranslateAlign(TextAlignment alignment)
{
    using enum TextAlignment;
    return NameOf(alignment, {{Left, Text::AlignLeft},
                              {Center, Text::AlignCenter},
                              {Right, Text::AlignRight},
                              {Justify, Text::AlignJustify}});
}

// Modes are plain numbers from 1 to 4; any other, 0 included, gives the text for an internal
// error.
QString TranslatePaintMode(int mode)
{
    return NameOf(mode, {{1, Text::PaintActualSize},
                         {2, Text::PaintStretched},
                         {3, Text::PaintClipped},
                         {4, Text::KeepAspectRatio}});
}

} // namespace tessaly
