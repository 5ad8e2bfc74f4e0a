#pragma once

#include "engine/drawobjects/default_font.h"
#include "engine/drawobjects/rectangle.h"

namespace tessaly {

class Payload;
class PlainTextFormat;
class Record;
struct DrawTextRecord;

/// What texts and fields share: a font, an alignment and a rotation, and the room inside the borders.
/// A new one has the default font and no borders.
class TextBox : public tsRectangle, public FontSettings {
public:
    /// The free space between the borders and the text.
    static constexpr int Padding = 3;

    bool CheckState(ObjectProperty property) const override;

    void _SetTextAlign(std::optional<TextAlignment> alignment) override;
    void SetFont(const FontSettings& font) override;
    void SetFontRotation(int degrees) override;

    /// The room that the sizing rules allow for one character: a generous width, and the height of a line.
    QSize CharacterCell() const;

    int FontRotation = 0; ///< Degrees anticlockwise: 0, 90, 180 or 270.
    TextAlignment Alignment = TextAlignment::Left;

protected:
    TextBox(QPoint origin, QSize size);

    /// The fields from the font's name to the alignment, which both records have in the same order.
    void ReadTextStyle(Record& record, const ReadContext& context);
    void AddTextStyle(Payload& payload) const;

    /// How far a border reaches into the box.
    static int Inset(int thickness);

    /// A request to lay text out inside the borders, which lacks only the text and its format.
    DrawTextRecord TextRequest(const PrintContext& context) const;
    PlainTextFormat PrintFormat() const;
    /// Draws the text between the markers that tell an export its box.
    void PrintMarkedText(const PrintContext& context, const BoundingBox& box, DrawTextRecord& request) const;

    /// What the design view shows, always upright.
    virtual QString DesignText() const = 0;
    void PaintBody(DeviceContext& context, const PaintOptions& options) const override;

    /// Keeps the upper left corner and makes room for so many characters, but for 1 to 40.
    void SizeForCharacters(qsizetype count, int height);
    ObjectAttribute FontAttributes() const;

private:
    DrawTextRecord InnerBox(DeviceContext& context, QPoint offset) const;
};

} // namespace tessaly
