/*
 * Loads rich text from a string, a file or a table field, and lays it out on a device. The loaders
 * all end in Load, which replaces the whole object with the parsed document; DrawText then lends
 * that document to a record for tsDrawText and keeps where the layout ended.
 */
#include "engine/drawobjects/rtf/rtf.h"

#include "engine/drawobjects/text/draw_text.h"
#include "engine/drawobjects/work_area_text.h"
#include "engine/printing/gdi_object_cache.h"
#include "engine/printing/ptr_device.h"
#include "platform/graphics/device_context.h"
#include "platform/os/file_identity.h"
#include "platform/os/paths.h"
#include "platform/os/windows1252.h"

#include <QFile>

namespace tessaly {

bool RTF::Load(QStringView source)
{
    // Parsing comes before Destroy because the source may be a view of this object's own text. A
    // failed parse still replaces the old document, so that Error can tell why.
    RtfDocument document = ParseRtf(source);
    Destroy();
    document_ = std::move(document);
    valid_ = document_.error == RtfError::None;
    return valid_;
}

bool RTF::LoadRTFFromDynaString(QStringView text)
{
    return text.startsWith(u"{\\rtf") && Load(text);
}

bool RTF::LoadRTFFromFile(const QString& fileName)
{
    QFile file(ResolvePath(fileName));
    NoteInput(file.fileName());
    // A file that cannot be opened and an empty one both end as no bytes, and the present document
    // stays.
    const QByteArray bytes = OpenToRead(file) == Opening::Opened ? file.readAll() : QByteArray();
    return !bytes.isEmpty() && Load(FromWindows1252(bytes));
}

bool RTF::LoadRTFFromField(const Value& field, const Value& area)
{
    return LoadRTFFromDynaString(WorkAreaText(field, area).value_or(QString()));
}

void RTF::Attach(DrawTextRecord& record) const
{
    // Static because the record keeps a span to it after this method returns.
    static constexpr ParaPropEntry plainParagraph;
    record.pszText = document_.text;
    record.pFontTable = document_.fonts;
    record.pColorTable = document_.colors.empty() ? std::span(&Colors::Black, 1) : document_.colors;
    record.pPara = document_.paragraphs.empty() ? std::span(&plainParagraph, 1) : document_.paragraphs;
    record.pRun = document_.runs;
}

bool RTF::DrawText(PtrDevice& device, int top, int left, std::optional<int> height, std::optional<int> width,
                   int startChar, bool draw, GDIObjectCache* cache)
{
    if (!valid_)
        return false;

    // Selections made through a cache of our own must not outlast it: the run's cache knows nothing of them.
    GDIObjectCache ownCache;
    // Declared after ownCache and so destroyed before it: the device context is restored while the
    // cache's objects still exist.
    std::optional<SavedState> saved;
    if (!cache) {
        saved.emplace(device.DeviceContext());
        ownCache.SyncGDIObjs(device.DeviceContext());
    }

    // The right and bottom edges belong to the box, hence the - 1: left 100 and width 50 give 149.
    DrawTextRecord record{.nPosition = startChar,
                          .nBoxLeft = left,
                          .nBoxTop = top,
                          .nBoxRight = (width ? left + *width : device.LogPrintAreaWidth()) - 1,
                          .nBoxBottom = (height ? top + *height : device.LogPrintAreaLength()) - 1,
                          .hOutputDC = &device.DeviceContext(),
                          .pGDICache = cache ? cache : &ownCache,
                          .lDrawText = draw,
                          .nPixelsX = device.LogPixelsPerInchX(),
                          .nPixelsY = device.LogPixelsPerInchY()};
    Attach(record);
    tsDrawText(record);
    // The layout leaves nPosition at the next character to print. Both values are also taken when
    // draw is false, so a trial run can measure.
    lastPrintedChar_ = record.nPosition - 1;
    lastPrintedRow_ = record.nLineY;
    return true;
}

} // namespace tessaly
