/*
 * Prepares a request for the layout, runs it and restores the clip region afterwards. Text that
 * runs downwards is laid out twice, first on a copy to learn the height of its lines and then for
 * real. A text in a single format is described by lists of one entry each.
 */
#include "engine/drawobjects/text/draw_text.h"

#include "engine/drawobjects/text/text_layout.h"
#include "platform/graphics/device_context.h"
#include "platform/runtime/error.h"

#include <limits>

namespace tessaly {
namespace {

// Works on a copy, so the caller's position and lists stay where they are. The 1.0 makes the
// subtraction a floating-point one, which cannot overflow.
double HeightOfLines(DrawTextRecord record)
{
    record.lDrawText = false;
    TextLayout(record).Run();
    return 1.0 * record.nLineY - record.nBoxTop;
}

// Turns an inclusive edge into an exclusive one; the largest `int` stays as it is, since adding 1
// would overflow.
int Beyond(int edge)
{
    return edge == std::numeric_limits<int>::max() ? edge : edge + 1;
}

} // namespace

void tsDrawText(DrawTextRecord& record)
{
    // Set before the early return, so that a finished text reports a height of zero.
    record.nLineY = record.nBoxTop;
    record.nPosition = std::max(record.nPosition, 1);
    if (record.IsFinished())
        return;
    if (!record.hOutputDC || record.pPara.empty() || record.pRun.empty())
        throw Error("tsDrawText needs a device context, a paragraph and a run.");

    DeviceContext& context = *record.hOutputDC;
    const std::optional<Edges> clip = context.State().clip;
    if (record.lDrawText && record.lClipText)
        context.IntersectClip(
            {record.nBoxLeft, record.nBoxTop, Beyond(record.nBoxRight), Beyond(record.nBoxBottom)});
    const bool stacksLeftwards = record.lDrawText && record.pRun.front().nOrientation == TextTurn::Down;
    const double stackWidth = stacksLeftwards ? HeightOfLines(record) : 0;
    TextLayout(record).Run(stackWidth);
    context.RestoreClip(clip);
}

// The paragraph's `nLastChar` stays 0, yet it governs the whole text, because the layout never
// moves on from the only entry.
PlainTextFormat::PlainTextFormat(const Font& font, Color color, int alignment)
    : font_{.nFamily = static_cast<int>(font.family),
            .szFaceName = font.faceName.left(FontTableEntry::MaxFaceName)},
      color_(color),
      paragraph_{.nAlignment = alignment, .nFirstChar = 1},
      run_{.lBold = font.bold,
           .lItalic = font.italic,
           .lUnderline = font.underline,
           .lStrikeOut = font.strikeOut,
           .nSize = -font.EmSize(),
           .nFirstChar = 1,
           .nEscapement = font.escapement,
           .nOrientation = font.escapement}
{
}

void PlainTextFormat::Attach(DrawTextRecord& record) const
{
    record.pFontTable = {&font_, 1};
    record.pColorTable = {&color_, 1};
    record.pPara = {&paragraph_, 1};
    record.pRun = {&run_, 1};
}

} // namespace tessaly
