/*
 * Reads a rectangle from its stored record and writes it back. ImportCfg takes the box first,
 * since it stands in front in both layouts, then picks ReadLook or ReadOldLook by the record's
 * version; ExportCfg writes the newer layout. The values are told apart by their place alone, so
 * the order of the calls is the file format: ReadLook and ExportCfg, like ReadSide and AddSide,
 * must go through the same values in the same order. Of the print condition just the text is
 * stored, not the compiled block.
 */
#include "engine/drawobjects/object_records.h"
#include "engine/drawobjects/read_context.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/support/errors.h"

namespace tessaly {

using namespace ObjectRecord;

namespace {

// ImportCfg sends 1 and above to ReadLook. A value added to the layout is not in records already
// written as 1, so it needs a higher number here and a test for that number when reading.
constexpr int commonVersion = 1;

BoundingBox ReadBox(Record& record, const ReadContext& context)
{
    const int x = context.ScaleWidth(record.Decimal());
    const int y = context.ScaleRow(record.Decimal());
    const int width = context.ScaleWidth(record.Decimal());
    return {x, y, width, context.ScaleHeight(record.Decimal())};
}

void ReadSide(Record& record, int& thickness, PenStyle& style, Color& color)
{
    thickness = ReadMeasure(record);
    style = ReadCode<PenStyle>(record);
    color = ReadColor(record);
}

void AddSide(Payload& payload, const Pen& pen)
{
    payload.Number(pen.width, narrow);
    AddCode(payload, pen.style, narrow);
    AddColor(payload, pen.color);
}

void ReadLook(tsRectangle& object, Record& record)
{
    ReadSide(record, object.LeftThickness, object.LeftStyle, object.LeftColor);
    ReadSide(record, object.TopThickness, object.TopStyle, object.TopColor);
    ReadSide(record, object.RightThickness, object.RightStyle, object.RightColor);
    ReadSide(record, object.BottomThickness, object.BottomStyle, object.BottomColor);
    object.RasterOperation = record.Number();
    object.PrintWhenExp = record.Text();
    // The shadow has its colour before its style, the background its style before its colour.
    // ExportCfg keeps the same uneven order.
    object.ShadowBackColor = ReadColor(record);
    object.ShadowBackStyle = ReadCode<BrushStyle>(record);
    object.ShadowX = ReadMeasure(record);
    object.ShadowY = ReadMeasure(record);
    object.BackStyle = ReadCode<BrushStyle>(record);
    object.BackColor = ReadColor(record);
    object.Rounded = record.Logical();
    object.EllipseWidth = ReadMeasure(record);
    object.EllipseHeight = ReadMeasure(record);
}

/// Version 0 has one pen for all sides, no shadow and no rounding, and its colours in a record of their own.
void ReadOldLook(tsRectangle& object, Record& record, RecordReader& file)
{
    object.SetThickness(ReadMeasure(record));
    object.RasterOperation = record.Number();
    object.PrintWhenExp = record.Text();
    // Versions below 1 come here, so this return is for negative ones: no second record is read
    // for them, and the side styles, the colours and the background stay as they were.
    if (record.Version() != 0)
        return;

    Record colors = file.ReadRecord(lengthWidth);
    object.LeftStyle = object.TopStyle = object.RightStyle = object.BottomStyle = ReadCode<PenStyle>(colors);
    object.LeftColor = object.TopColor = object.RightColor = object.BottomColor = ReadColor(colors);
    object.BackStyle = ReadCode<BrushStyle>(colors);
    object.BackColor = ReadColor(colors);
}

} // namespace

bool tsRectangle::ImportCfg(const ReadContext& context)
{
    SetTessalyState(States().reading);
    Record record = context.file.ReadRecord(lengthWidth);
    oBoundingBox = ReadBox(record, context);
    if (record.Version() >= 1)
        ReadLook(*this, record);
    else
        ReadOldLook(*this, record, context.file);
    return true;
}

void tsRectangle::ExportCfg(RecordWriter& file) const
{
    Payload payload;
    // The box goes out unscaled; ReadBox does the scaling when the record is read again.
    payload.Number(Origin().x(), wide).Number(Origin().y(), wide);
    payload.Number(Size().width(), wide).Number(Size().height(), wide);
    for (const Pen& side : {LeftPen(), TopPen(), RightPen(), BottomPen()})
        AddSide(payload, side);
    payload.Number(RasterOperation, narrow).Text(PrintWhenExp);
    AddColor(payload, ShadowBackColor);
    AddCode(payload, ShadowBackStyle, wide);
    payload.Number(ShadowX, wide).Number(ShadowY, wide);
    AddCode(payload, BackStyle, wide);
    AddColor(payload, BackColor);
    payload.Logical(Rounded).Number(EllipseWidth, wide).Number(EllipseHeight, wide);
    file.WriteRecord(commonVersion, lengthWidth, payload);
}

} // namespace tessaly
