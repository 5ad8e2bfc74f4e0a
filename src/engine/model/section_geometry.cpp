/*
 * Places a section's bands on the canvas and converts its page measures to pixels.
 * `CalcBandPosition` stacks the foreground bands, then stretches the background band over the
 * print area, and tells the observer last, when both are in place.
 */
#include "engine/model/section.h"

#include "engine/drawobjects/object_records.h"
#include "engine/model/report_document.h"
#include "engine/model/report_observer.h"

#include <algorithm>

namespace tessaly {
namespace {

/// Far beyond any real canvas. It keeps the sum of a damaged file's heights within an `int`.
constexpr int lastCanvasRow = 1'000'000'000;

} // namespace

void tsSection::CalcBandPosition()
{
    StackForegroundBands();
    if (oBkgndBand)
        oBkgndBand->SpanPrintArea(VPrintAreaExtent());
    if (ReportObserver* observer = oTsReport.Observer())
        observer->BandsStacked(*this);
}

void tsSection::StackForegroundBands()
{
    int top = 0;
    for (const auto& band : aBands) {
        // The shift is measured from the old `nCanvasTop`, hence before `PlaceAt`. A band that
        // goes from row 120 to row 100 moves its objects by -20.
        band->AdjustObjectPos(0, top - band->nCanvasTop);
        band->PlaceAt(top);
        top = std::min(band->nPosition + 1, lastCanvasRow);
    }
}

bool tsSection::CanSizeBand(const tsBand& band) const
{
    return &band != oBkgndBand.get();
}

int tsSection::DefaultBandHeight() const
{
    return oTsReport.nVPixelsPerInch / 2;
}

int tsSection::TallestBand(const tsBand& band) const
{
    // N bands have N - 1 caption strips between them, so one strip is taken off beforehand. With
    // strips of 20 rows and one other band of 100, the sum is -21 + 20 + 120 = 119, the last row
    // in use while this band has no height.
    int lastRow = -1 - captionStripHeight;
    for (const auto& each : aBands)
        lastRow += (each.get() == &band ? 0 : each->nCanvasHeight) + captionStripHeight;
    return std::clamp(ObjectRecord::highestWide - lastRow, 0, ObjectRecord::highestWide);
}

int tsSection::TotalLabelHeight() const
{
    return oTsReport.VPixels(nColHeight + nColVGap);
}

int tsSection::LogLeftMargin() const
{
    return oTsReport.HPixels(LeftMargin());
}

int tsSection::LogPaperWidth() const
{
    return oTsReport.HPixels(nPaperWidth);
}

int tsSection::HPrintAreaExtent() const
{
    return LogPaperWidth() - oTsReport.HPixels(LeftMargin() + RightMargin());
}

int tsSection::VPrintAreaExtent() const
{
    return oTsReport.VPixels(nPaperLength - TopMargin() - BottomMargin());
}

int tsSection::MaxObjTop() const
{
    const auto bands = Bands();
    return bands.empty() ? 0 : bands.back()->nCanvasBottom;
}

} // namespace tessaly
