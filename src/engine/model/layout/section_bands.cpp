// Printing a section's bands on the page, and moving on to the next column.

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
    PrintContext context{*oTsReport.oPrinter, state.cache, left,          top - band.nCanvasTop,
                         state.draw,          limit,       band.lReprint, RowEvaluation()};
    // A band that goes on below nothing but the head of the page has nowhere further to go.
    context.mayWait = !band.lReprint || !state.pageIsBare;
    return context;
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
    // Headers that begin groups leave a page bare, as the rows that they are printed for have room nowhere
    // else.
    const bool heads = band.IsGroupHeaderType() && state.nYPosition != PrintPosition::beyondThePage;
    if ((!output.IsEmpty() || state.nYPosition != top) && !heads)
        state.pageIsBare = false;
}

void tsSection::MoveOnInColumns(const tsBand& band, int bandTop, bool empty)
{
    PrintState& state = oTsReport.printState;
    // A label that ejects is the last of its column down, and of its page across.
    if (state.nYPosition == PrintPosition::beyondThePage)
        return;
    if (!lColPrintAcross) {
        if (KeepsPitchDown())
            state.nYPosition = bandTop + LabelsTaken(band, state.nYPosition - bandTop);
        return;
    }
    // Labels that grow differ in height, and the next row begins below the tallest of this one. The bands of
    // the outermost group keep to the pitch of the labels, and to the rows that those before them in the row
    // and they themselves take.
    labelRowBottom_ = std::max(labelRowBottom_, state.nYPosition);
    if (empty || SetNextPrintColumn(state)) {
        state.nYPosition = bandTop;
        return;
    }
    state.nYPosition =
        KeepsLabelPitch(band) ? std::max(bandTop + TotalLabelHeight(), labelRowBottom_) : labelRowBottom_;
    labelRowBottom_ = 0;
}

bool tsSection::KeepsLabelPitch(const tsBand& band)
{
    return band.nBandType == GroupHeaderType(0) || band.nBandType == GroupFooterType(0);
}

bool tsSection::HasFixedPitch() const
{
    return cColLabelName != USERDEFINED_REPORT();
}

/// A band takes one label, whatever its own height; one that grows until what it draws reaches past its label
/// takes as many as that covers, so that the next label does not print over it.
int tsSection::LabelsTaken(const tsBand& band, int room) const
{
    const int pitch = TotalLabelHeight();
    // Below the lowest row that it draws are its white space and the row that follows a band that grows.
    const int drawn = room - band.nWhiteSpace - 1;
    if (band.lFixedSize || pitch <= 0 || drawn <= pitch)
        return pitch;
    return (drawn + pitch - 1) / pitch * pitch;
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
