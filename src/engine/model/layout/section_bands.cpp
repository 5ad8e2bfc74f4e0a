// Fitting and printing a section's bands on the page.

#include "engine/drawobjects/print_context.h"
#include "engine/model/fixed_names.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"

#include <algorithm>

namespace tessaly {

int tsSection::PageLimit() const
{
    const tsBand* footer = oTsReport.printState.oFooterBand;
    return nPaperHPixels - (footer ? footer->nCanvasHeight : 0);
}

PrintContext tsSection::ContextFor(const tsBand& band, int left, int top, int limit) const
{
    PrintState& state = oTsReport.printState;
    return {*oTsReport.oPrinter, state.cache, left, top - band.nCanvasTop, state.draw, limit, band.lReprint};
}

bool tsSection::BandWillFit(const tsBand& band)
{
    PrintState& state = oTsReport.printState;
    const int limit = PageLimit();
    if (!band.lFixedSize)
        SetReportVariables();
    const int height = band.MeasuredHeight(ContextFor(band, 0, band.nCanvasTop, limit));

    if (state.nYPosition <= 0 || height <= 0 || state.nYPosition + height <= limit)
        return true;
    // The top of the next column may have no room either. It is then weighed against the next pages as
    // the head of a bare page is.
    if (PrintsColumnsDown() && SetNextPrintColumn(state))
        return state.nYPosition + height <= limit || MustForce(band, height, limit);
    return state.pageIsBare && MustForce(band, height, limit);
}

/// A band that does not fit below the headers of a bare page waits for the first of the next pages that gives
/// it room, and when none does for the one that comes closest, which may be this one. It waits no longer than
/// it was told here, so a page that turns out otherwise than foreseen does not make it wait for ever.
bool tsSection::MustForce(const tsBand& band, int height, int limit)
{
    PrintState& state = oTsReport.printState;
    auto& refused = state.refused;
    if (refused.band == &band && refused.page == state.nPageNo - 1) {
        refused.page = state.nPageNo;
        if (state.nPageNo < refused.until)
            return false;
        refused = {};
        return true;
    }

    constexpr int pagesForeseen = 10;
    int best = 0;
    int leastOver = state.nYPosition + height - limit;
    for (int ahead = 1; ahead <= pagesForeseen; ++ahead) {
        const auto [top, needed] = ForeseenPage(band, state.nPageNo + ahead, limit);
        const int over = top + needed - limit;
        if (top <= 0 || needed <= 0 || over <= 0) {
            best = ahead;
            break;
        }
        if (over < leastOver) {
            best = ahead;
            leastOver = over;
        }
    }
    if (best == 0)
        return true;
    refused = {&band, state.nPageNo, state.nPageNo + best};
    return false;
}

/// Headers that begin a group below what a page holds of the rows go on to the next page unless the first
/// print of the body fits below them too. At the head of a page they print whatever follows, so nothing waits
/// for ever. A frame and a cross-tab keep to the plain test.
bool tsSection::PendingHeadersFitWithBody()
{
    PrintState& state = oTsReport.printState;
    if (IsEmbedded() || IsCrossTab() || state.pageIsBare || state.nYPosition <= 0)
        return true;
    const int limit = PageLimit();
    int height = 0;
    bool pending = false;
    for (const tsGroup& group : aGroups) {
        const tsBand& header = *group.oHeader;
        if (!header.lPrintPending || !header.IsDue())
            continue;
        const int measured = header.MeasuredHeight(ContextFor(header, 0, header.nCanvasTop, limit));
        pending = pending || measured > 0;
        // A band that is measured leaves a row below itself.
        height += measured + (header.lFixedSize || measured == 0 ? 0 : 1);
    }
    if (!pending)
        return true;
    if (oBodyBand->IsDue())
        height += oBodyBand->MeasuredHeight(ContextFor(*oBodyBand, 0, oBodyBand->nCanvasTop, limit));
    // The top of a later column may have no room for them either.
    while (state.nYPosition + height > limit) {
        if (!PrintsColumnsDown() || !SetNextPrintColumn(state))
            return false;
    }
    return true;
}

void tsSection::PrintBand(tsBand& band, bool inColumns)
{
    PrintState& state = oTsReport.printState;
    const int top = state.nYPosition;
    const int pageLimit = &band == state.oFooterBand ? nPaperHPixels : PageLimit();
    const int limit = band.lFixedSize ? top + band.nCanvasHeight - 1 : pageLimit;

    SetReportVariables();
    if (state.refused.band == &band)
        state.refused = {};
    const BandOutput output = band.PrintObjects(ContextFor(band, state.nXPosition, top, limit));
    // The extra row below a band that grows is one that stored layouts count on.
    state.nYPosition = band.RowAfter(top, output, 1);

    band.lReprint = output.overflowed;
    if (output.overflowed) {
        state.textOverflowed = true;
    } else {
        ++band.nPrintedOnRec;
        band.lPrintPending = false;
    }

    if (inColumns && nColCount > 0)
        MoveOnInColumns(band, top, output.IsEmpty());
    if (!output.IsEmpty() || state.nYPosition != top)
        state.pageIsBare = false;
}

void tsSection::MoveOnInColumns(const tsBand& band, int bandTop, bool empty)
{
    PrintState& state = oTsReport.printState;
    if (!lColPrintAcross) {
        if (HasFixedPitch())
            state.nYPosition = bandTop + TotalLabelHeight();
    } else if (empty || SetNextPrintColumn(state)) {
        state.nYPosition = bandTop;
    } else if (band.nBandType == GroupHeaderType(0) || band.nBandType == GroupFooterType(0)) {
        state.nYPosition = bandTop + TotalLabelHeight();
    }
}

bool tsSection::HasFixedPitch() const
{
    return cColLabelName != USERDEFINED_REPORT();
}

/// After the last column this returns to the first. It does not leave a column that is still empty.
bool tsSection::SetNextPrintColumn(PrintPosition& position)
{
    if (nCol >= nColCount) {
        nCol = 1;
        position.nXPosition = 0;
        return false;
    }
    if (position.nYPosition == nColumnTop)
        return false;
    ++nCol;
    position.nXPosition += oTsReport.HPixels(nColWidth + nColHGap);
    position.nYPosition = nColumnTop;
    return true;
}

} // namespace tessaly
