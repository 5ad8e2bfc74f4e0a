/*
 * Holds what text boxes share when they are read, saved and printed. `ReadTextStyle` and
 * `AddTextStyle` carry the style from and to a record, while `TextRequest` and `PrintFormat`
 * prepare what `PrintMarkedText` then draws. The text area comes from `InnerBox`, which the design
 * view uses as well, so that both lay text out within the same margins.
 */
#include "engine/drawobjects/text_box.h"

#include "engine/drawobjects/object_records.h"
#include "engine/drawobjects/print_context.h"
#include "engine/drawobjects/read_context.h"
#include "engine/drawobjects/text/draw_text.h"
#include "engine/printing/ptr_device.h"
#include "platform/graphics/device_context.h"

#include <algorithm>

namespace tessaly {

TextBox::TextBox(QPoint origin, QSize size) : tsRectangle(origin, size)
{
    SetThickness(0);
    tsSetDefaultFont(*this);
}

void TextBox::ReadTextStyle(Record& record, const ReadContext& context)
{
    // Each call takes the next field of the record, so this order must match that of
    // `AddTextStyle`. A change to one needs the same change in the other.
    FontName = record.Text();
    FontHeight = context.ScaleHeight(record.Decimal());
    FontBold = record.Logical();
    FontItalic = record.Logical();
    FontUnderline = record.Logical();
    FontColor = ObjectRecord::ReadColor(record);
    Alignment = ObjectRecord::ReadCode<TextAlignment>(record);
}

void TextBox::AddTextStyle(Payload& payload) const
{
    payload.Text(FontName).Number(FontHeight, ObjectRecord::wide);
    payload.Logical(FontBold).Logical(FontItalic).Logical(FontUnderline);
    ObjectRecord::AddColor(payload, FontColor);
    ObjectRecord::AddCode(payload, Alignment, ObjectRecord::wide);
}

int TextBox::Inset(int thickness)
{
    // Half the thickness, rounded up: 0 gives 0, 1 and 2 give 1, 3 gives 2. A negative thickness
    // counts as none.
    return (std::max(thickness, 0) + 1) / 2;
}

DrawTextRecord TextBox::InnerBox(DeviceContext& context, QPoint offset) const
{
    return {
        .nBoxLeft = offset.x() + WinLeft() + Inset(LeftThickness) + Padding,
        .nBoxTop = offset.y() + WinTop() + Inset(TopThickness) + Padding,
        .nBoxRight = offset.x() + WinRight() - Inset(RightThickness) - Padding,
        .nBoxBottom = offset.y() + WinBottom() - Inset(BottomThickness) - Padding,
        .hOutputDC = &context,
    };
}

DrawTextRecord TextBox::TextRequest(const PrintContext& context) const
{
    DrawTextRecord request = InnerBox(context.device.DeviceContext(), {context.xOffset, context.yOffset});
    // The request only points to the cache and the device context, so both must outlive it.
    request.pGDICache = &context.cache;
    request.nPixelsX = context.device.LogPixelsPerInchX();
    request.nPixelsY = context.device.LogPixelsPerInchY();
    return request;
}

PlainTextFormat TextBox::PrintFormat() const
{
    Font font = ToFont();
    // The font wants tenths of a degree: 90 becomes 900.
    font.escapement = FontRotation * 10;
    return {font, FontColor, static_cast<int>(Alignment)};
}

void TextBox::PrintMarkedText(const PrintContext& context, const BoundingBox& box,
                              DrawTextRecord& request) const
{
    TextRunMarker marker{
        .kind = TextRunMarker::Kind::Start,
        .alignment = static_cast<int>(Alignment),
        .left = context.xOffset + box.AbsLeft(),
        .top = context.yOffset + box.WinTop(),
        .width = box.AbsWidth(),
        .height = box.AbsHeight(),
    };
    // The markers enclose the drawing and differ only in their kind, so both name the same box. It
    // is the box passed in, not the smaller area inside the borders.
    request.hOutputDC->Mark(marker);
    tsDrawText(request);
    marker.kind = TextRunMarker::Kind::End;
    request.hOutputDC->Mark(marker);
}

} // namespace tessaly
