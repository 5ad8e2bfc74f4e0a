/*
 * Copies a field and moves it to and from the report file. The shared rectangle part comes first,
 * then one record whose members have no names, so import must read them in just the order in which
 * export adds them.
 */
#include "engine/drawobjects/field.h"

#include "engine/drawobjects/object_records.h"
#include "engine/drawobjects/read_context.h"
#include "engine/support/texts/drawobjects.h"

namespace tessaly {

namespace {
// A member added to the end of the payload needs a higher version here and a matching test on
// import.
constexpr int fieldVersion = 3;
}

tsField::tsField(QPoint origin, QSize size) : TextBox(origin, size) {}

DrawObjectType tsField::ObjType() const
{
    return DrawObjectType::Field;
}

std::unique_ptr<tsRectangle> tsField::Clone() const
{
    return std::make_unique<tsField>(*this);
}

tsRectangle::StateCodes tsField::States() const
{
    return {Text::ReadingField, Text::CompilingField};
}

bool tsField::ImportCfg(const ReadContext& context)
{
    tsRectangle::ImportCfg(context);
    Record record = context.file.ReadRecord(ObjectRecord::lengthWidth);
    Expression = record.Text();
    Picture = record.Text();
    ReadTextStyle(record, context);
    PrintDups = record.Logical();
    VertShrink = record.Logical();
    // Older records end earlier: one of version 1 still brings this switch, but neither of the two
    // members that are read below.
    if (record.Version() >= 1)
        RTFStream = record.Logical();
    if (record.Version() >= 2)
        FontStrikeOut = record.Logical();
    if (record.Version() >= 3)
        FontRotation = ObjectRecord::ReadMeasure(record);
    return true;
}

void tsField::ExportCfg(RecordWriter& file) const
{
    tsRectangle::ExportCfg(file);
    Payload payload;
    payload.Text(Expression).Text(Picture);
    AddTextStyle(payload);
    payload.Logical(PrintDups).Logical(VertShrink).Logical(RTFStream);
    payload.Logical(FontStrikeOut).Number(FontRotation, ObjectRecord::narrow);
    file.WriteRecord(fieldVersion, ObjectRecord::lengthWidth, payload);
}

} // namespace tessaly
