/*
 * Paints a text box in the design view and supplies the rules by which its size, font and
 * alignment are set and shown. `PaintBody` draws the rectangle first and the text over it, through
 * the same `tsDrawText` that printing uses. `CharacterCell` gives the measure from which
 * `SizeForCharacters` derives a new width.
 */
#include "engine/drawobjects/attribute_tree.h"
#include "engine/drawobjects/object_properties.h"
#include "engine/drawobjects/text/draw_text.h"
#include "engine/drawobjects/text_box.h"
#include "engine/drawobjects/units.h"
#include "engine/printing/gdi_object_cache.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/graphics/device_context.h"

#include <algorithm>

namespace tessaly {

void TextBox::PaintBody(DeviceContext& context, const PaintOptions& options) const
{
    // Guides are shown unless the caller decides otherwise; a box without borders could not be
    // seen without them.
    tsRectangle::PaintBody(context, {options.shadow, options.guides.value_or(true)});

    const QString text = DesignText();
    if (text.isEmpty())
        return;

    Font font = ToFont();
    // The font shrinks as the zoom grows: a size of 20 becomes 10 at 200 and 40 at 50. A zoom of 0
    // or less leaves it alone, which also avoids dividing by zero, and the lower limit of 1 keeps
    // a small font from rounding to nothing.
    if (options.zoom > 0 && options.zoom != 100)
        font.height = std::max(RoundToUnits(font.EmSize() * 100.0 / options.zoom), 1);
    const PlainTextFormat format(font, FontColor, static_cast<int>(Alignment));

    GDIObjectCache cache;
    cache.SyncGDIObjs(context);

    DrawTextRecord request = InnerBox(context, {});
    request.pszText = text;
    request.pGDICache = &cache;
    request.lClipText = true;
    format.Attach(request);
    tsDrawText(request);
}

QSize TextBox::CharacterCell() const
{
    const FontMetrics metrics(ToFont());
    const int average = metrics.AverageCharWidth();
    // A proportional font gets half as much again as its average width, rounded down: 7 gives 10.
    // In a fixed pitch font the average already fits each character.
    return {metrics.IsFixedPitch() ? average : average * 3 / 2, metrics.Height() + metrics.ExternalLeading()};
}

void TextBox::SizeForCharacters(qsizetype count, int height)
{
    constexpr qsizetype mostCharacters = 40;
    // Clamping comes before the cast, so a very long text cannot overflow the `int`.
    const int characters = static_cast<int>(std::clamp<qsizetype>(count, 1, mostCharacters));
    // Twelve characters in cells of 10, without borders, need 120 + 6 = 126.
    const int width = CharacterCell().width() * characters + LeftThickness + RightThickness + 2 * Padding;
    oBoundingBox = {WinLeft(), WinTop(), width, height};
}

bool TextBox::CheckState(ObjectProperty property) const
{
    return property == ObjectProperty::FontRotation ? FontRotation != 0 : tsRectangle::CheckState(property);
}

ObjectAttribute TextBox::FontAttributes() const
{
    return AttributeGroup(Text::FontGroup, {
                                               Attribute(Text::FontName, FontName),
                                               Attribute(Text::FontHeight, FontHeight),
                                               Attribute(Text::FontBold, FontBold),
                                               Attribute(Text::FontItalic, FontItalic),
                                               Attribute(Text::FontUnderline, FontUnderline),
                                               Attribute(Text::FontColour, FontColor),
                                           });
}

void TextBox::_SetTextAlign(std::optional<TextAlignment> alignment)
{
    Apply(Alignment, alignment);
}

void TextBox::SetFont(const FontSettings& font)
{
    // Assigns only the font's part of the object; alignment and rotation stay as they are.
    FontSettings::operator=(font);
}

void TextBox::SetFontRotation(int degrees)
{
    FontRotation = degrees;
}

} // namespace tessaly
