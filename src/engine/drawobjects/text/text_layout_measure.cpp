/*
 * Converts the indents, tab stops and font sizes of a rich text record into device units and
 * measures text with them. `tsCreateFont` selects a run's font and colour, `tsDTXlateTabs`
 * prepares the paragraph's tab stops, and `tsCalcTextWidth` adds up widths, asking `NextTabStop`
 * where a tab leads. The tab stops and `room_` must therefore be those of the line before it is
 * measured.
 */
#include "engine/drawobjects/text/text_layout.h"

#include "engine/printing/gdi_object_cache.h"
#include "platform/graphics/device_context.h"

#include <cmath>

namespace tessaly {
namespace {

constexpr int TwipsPerInch = 1440;
constexpr int HalfPointsPerInch = 144;
constexpr int CharactersPerTab = 8;
constexpr int FallbackTabStep = 48;

int EmSizeOf(const ChrPropEntry& run, int unitsPerInch)
{
    // A positive size counts half-points, a negative one is a height in device units: at 96 units
    // per inch, 24 gives 96 * 24 / 144 = 16, and so does -16. In 64 bits neither the product nor
    // the negation can overflow before the clamp.
    const qint64 size =
        run.nSize > 0 ? qint64{unitsPerInch} * run.nSize / HalfPointsPerInch : -qint64{run.nSize};
    return static_cast<int>(std::clamp<qint64>(size, 0, Font::MaxHeight));
}

} // namespace

double TextLayout::FromTwips(qint64 twips) const
{
    return std::trunc(static_cast<double>(twips) * record_.nPixelsX / TwipsPerInch);
}

TextLayout::Room TextLayout::RoomAt(int position) const
{
    const ParaPropEntry& paragraph = Paragraph();
    const qint64 firstIndent = position == paragraph.nFirstChar ? paragraph.nFirstIndent : 0;
    const double left = FromTwips(paragraph.nLeftIndent + firstIndent);
    const double right =
        paragraph.nRightIndent > 0 ? FromTwips(paragraph.nRightIndent) : -1.0 * paragraph.nRightIndent;
    // Both edges belong to the box, hence the 1: from 0 to 99 it is 100 wide.
    return {left, right, 1.0 + record_.nBoxRight - record_.nBoxLeft - left - right};
}

void TextLayout::tsDTXlateTabs()
{
    const auto& stops = Paragraph().aTabs;
    tabCount_ = std::clamp(Paragraph().nTabCount, 0, ParaPropEntry::MaxTabs);
    // The first stop decides for the whole list: if it is positive, all are twips, otherwise all
    // are device units with their sign turned.
    std::transform(stops.begin(), stops.begin() + tabCount_, tabStops_.begin(),
                   [&](int stop) { return stops.front() > 0 ? FromTwips(stop) : -1.0 * stop; });
}

/// A single stop repeats; of several, each counts once. `x` is measured from the box's left edge.
double TextLayout::NextTabStop(double x) const
{
    if (tabCount_ > 1) {
        const auto end = tabStops_.begin() + tabCount_;
        const auto stop =
            std::find_if(tabStops_.begin(), end, [x](double candidate) { return candidate > x; });
        return stop == end ? x : *stop;
    }
    double step =
        tabCount_ == 1 ? tabStops_.front() : CharactersPerTab * context_.Metrics().AverageCharWidth();
    if (step <= 0)
        step = FallbackTabStep;
    // With a step of 48, an `x` of 50 gives 96, and so does 48, since a tab on a stop moves on to
    // the next. An `x` left of the box gets the first stop.
    return step * std::max(std::floor(x / step) + 1, 1.0);
}

/// The first entry of that number. Rich text may define thousands, and each run looks its font up.
const FontTableEntry* TextLayout::FontNumbered(int number)
{
    constexpr std::size_t searchedFonts = 16;
    const auto fonts = record_.pFontTable;
    if (fonts.size() <= searchedFonts) {
        const auto entry = std::ranges::find(fonts, number, &FontTableEntry::nFontNumber);
        return entry == fonts.end() ? nullptr : &*entry;
    }
    if (fontIndex_.empty()) {
        for (const FontTableEntry& font : fonts)
            fontIndex_.try_emplace(font.nFontNumber, &font);
    }
    const auto found = fontIndex_.find(number);
    return found == fontIndex_.end() ? nullptr : found->second;
}

void TextLayout::tsCreateFont(const ChrPropEntry& run)
{
    // Runs are told apart by address, so asking again for the selected run costs nothing.
    if (!record_.pGDICache || selectedRun_ == &run)
        return;
    selectedRun_ = &run;

    if (const FontTableEntry* entry = FontNumbered(run.nFontNumber)) {
        record_.pGDICache->Select(context_, Font{entry->szFaceName, EmSizeOf(run, record_.nPixelsY),
                                                 run.lBold, run.lItalic, run.lUnderline, run.lStrikeOut,
                                                 run.nEscapement, static_cast<FontFamily>(entry->nFamily)});
    }
    // A negative index becomes a huge unsigned number, so this one comparison rejects it too, and
    // the colour stays as it was.
    if (const auto index = static_cast<std::size_t>(run.nColorIndex); index < record_.pColorTable.size())
        record_.pGDICache->SetTextColor(context_, record_.pColorTable[index]);
}

/// Extends what was measured of a line by a range. A tab reaches the next stop, as `tsTabbedTextOut` draws
/// it, so that a line measured as fitting is drawn inside the box.
TextLayout::Extent TextLayout::tsCalcTextWidth(Extent before, int from, int to)
{
    Extent extent = before;
    ForEachPiece(from, to, [&](QStringView piece) {
        const FontMetrics& metrics = context_.Metrics();
        extent.height = std::max(extent.height, metrics.Height());
        extent.descent = std::max(extent.descent, metrics.Descent());
        for (qsizetype tab = 0; (tab = piece.indexOf(u'\t')) >= 0; piece = piece.sliced(tab + 1)) {
            // Stops count from the box's edge, widths from the indent. With an indent of 20, a
            // width of 30 and 10 of text before the tab, `x` is 60; a step of 48 leads to 96, and
            // the width becomes 76.
            const double x = room_.leftIndent + extent.width + metrics.Width(piece.first(tab));
            extent.width = NextTabStop(x) - room_.leftIndent;
        }
        extent.width += metrics.Width(piece);
    });
    return extent;
}

} // namespace tessaly
