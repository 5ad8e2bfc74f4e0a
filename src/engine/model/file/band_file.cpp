#include "engine/model/band.h"

#include "engine/drawobjects/factory.h"
#include "engine/drawobjects/read_context.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/model/section.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "engine/support/texts/model.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

/// The versions of the band record, by what each brought.
enum BandVersion { WithConditions = 1, WithPlainHeight = 2, WithEveryPage = 3 };

/// Every object of a band is drawn each time the band prints, and a page holds many bands, so a band with
/// more would fill memory and take minutes a page. A designed band holds dozens.
constexpr int maxObjectsInBand = 10'000;

int ReadHeight(Record& record, const ReadContext& context)
{
    const double stored = record.Decimal();
    // Older records counted the caption strip in, and scale the rest as if it were a row of the canvas.
    return std::max(0, record.Version() >= WithPlainHeight ? context.ScaleHeight(stored)
                                                           : context.ScaleRow(stored - captionStripHeight));
}

} // namespace

void tsBand::ExportCfg(RecordWriter& file) const
{
    // Nor would the file open again, so the save fails before it writes anything in place of the old file.
    if (std::ssize(aObjList) > maxObjectsInBand)
        throw Error(tsLangString(Text::BandTooFull) + cCaption);
    Payload payload;
    payload.Number(static_cast<int>(nBandType), 5);
    payload.Number(nCanvasHeight, 5).Number(nCanvasBottom, 10).Number(nCanvasTop, 10);
    payload.Logical(lFixedSize).Text(cCaption);
    payload.Logical(lForceEject).Text(cEjectWhen).Logical(lSkipIfEmpty).Text(cPrintWhen);
    payload.Logical(lPrintEveryPage);
    file.WriteRecord(WithEveryPage, 5, payload);

    file.WriteNumber(std::ssize(aObjList), 5);
    for (const auto& object : aObjList) {
        file.WriteNumber(static_cast<int>(object->ObjType()), 5);
        object->ExportCfg(file);
    }
}

void tsBand::ImportCfg(const ReadContext& context)
{
    SetTessalyState(Text::ReadingBand);
    Record record = context.file.ReadRecord(5);
    nBandType = BandType{record.Number()};
    nCanvasHeight = ReadHeight(record, context);
    record.Skip(); // The last row follows from the first and the height.
    PlaceAt(context.ScaleRow(record.Decimal()));
    lFixedSize = record.Logical();
    cCaption = StandardCaption(nBandType).value_or(record.Text());
    if (record.Version() >= WithConditions) {
        lForceEject = record.Logical();
        cEjectWhen = record.Text();
        lSkipIfEmpty = record.Logical();
        cPrintWhen = record.Text();
    }
    if (record.Version() >= WithEveryPage)
        lPrintEveryPage = record.Logical();

    ReadContext objectContext = context;
    objectContext.section = &oOwner;
    ImportObjects(objectContext);
}

void tsBand::ImportObjects(const ReadContext& context)
{
    const int count = context.file.ReadCount(5);
    if (count > maxObjectsInBand)
        throw Error(tsLangString(Text::BandTooFull) + cCaption);
    for (int left = count; left > 0; --left) {
        const DrawObjectType type{context.file.ReadNumber(5)};
        auto object = CreateTsDrawObject(type, {}, {0, 0}, {}, oOwner.DataSource());
        if (!object)
            throw Error(tsLangString(Text::UnknownObjectType));
        if (object->ImportCfg(context))
            AddDrawObject(std::move(object));
        SetTessalyState(Text::ReadingBand);
    }
}

} // namespace tessaly
