/*
 * Stores, loads and prints a text object that has one format throughout. Loading and saving both
 * handle the base rectangle's data first and then one record of the text's own, field by field in
 * the same order. Printing draws the frame and then hands the text to the shared text drawing.
 */
#include "engine/drawobjects/text.h"

#include "engine/drawobjects/object_records.h"
#include "engine/drawobjects/read_context.h"
#include "engine/drawobjects/text/draw_text.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/runtime/text_rules.h"

namespace tessaly {

namespace {
// Written with each record. A new field needs a higher number here and a matching check in
// `ImportCfg`.
constexpr int textVersion = 2;
}

tsText::tsText(QPoint origin, QSize size) : TextBox(origin, size) {}

DrawObjectType tsText::ObjType() const
{
    return DrawObjectType::Text;
}

std::unique_ptr<tsRectangle> tsText::Clone() const
{
    return std::make_unique<tsText>(*this);
}

tsRectangle::StateCodes tsText::States() const
{
    return {Text::ReadingText, Text::CompilingText};
}

bool tsText::ImportCfg(const ReadContext& context)
{
    tsRectangle::ImportCfg(context);
    Record record = context.file.ReadRecord(ObjectRecord::lengthWidth);
    TextValue = record.Text();
    ReadTextStyle(record, context);
    // Older records end earlier: version 0 has neither field and version 1 only the strikeout.
    // Whatever is absent keeps the value that the object already has.
    if (record.Version() >= 1)
        FontStrikeOut = record.Logical();
    if (record.Version() >= 2)
        FontRotation = ObjectRecord::ReadMeasure(record);
    return true;
}

void tsText::ExportCfg(RecordWriter& file) const
{
    tsRectangle::ExportCfg(file);
    Payload payload;
    payload.Text(TextValue);
    AddTextStyle(payload);
    payload.Logical(FontStrikeOut).Number(FontRotation, ObjectRecord::narrow);
    file.WriteRecord(textVersion, ObjectRecord::lengthWidth, payload);
}

void tsText::Draw(const PrintContext& context)
{
    PrintFrame(context, oBoundingBox);
    // A blank text still gets its frame.
    if (IsBlankText(TextValue))
        return;

    // The request only points into `format`, which must therefore live until the text is printed.
    const PlainTextFormat format = PrintFormat();
    DrawTextRecord request = TextRequest(context);
    request.pszText = TextValue;
    format.Attach(request);
    PrintMarkedText(context, oBoundingBox, request);
}

} // namespace tessaly
