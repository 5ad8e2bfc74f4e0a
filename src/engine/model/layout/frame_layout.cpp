/*
 * Prints a section's rows inside a box, with a position of its own but the section's column state.
 * Open has to come first: it sets the starting point and puts the box's bottom into nPaperHPixels,
 * the limit that bands are measured and printed against. PrintPageBody then goes row by row
 * through PrintRow, which has room checked before each print of the body. When room runs out, the
 * body ends with PrintGoOn.
 */
#include "engine/model/layout/frame_layout.h"

#include "engine/drawobjects/print_context.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "platform/runtime/error.h"

#include <tuple>

namespace tessaly {

void FrameLayout::Open(const QRect& box)
{
    nBoxLeft = box.left();
    position_ = {0, box.top()};
    section_.nPaperHPixels = box.bottom();
}

PrintAnswer FrameLayout::PrintPageBody()
{
    section_.nColumnTop = position_.nYPosition;
    section_.nCol = 1;
    section_.VariablesPageReset();
    if (tsBand* background = section_.oBkgndBand.get(); background && background->OK2Print()) {
        section_.PrintBand(*background, false);
        // The rows print over the background, so they start at its top.
        position_.nYPosition = section_.nColumnTop;
    }

    for (CancelPoll poll(section_.oTsReport); !section_.lSectionEOF;) {
        if (!PrintRow())
            return PrintGoOn;
        section_.SkipNext();
        section_.ValidateGrouping();
        if (!section_.PrintPendingGroupFooters())
            return PrintGoOn;
        if (!section_.lSectionEOF && poll.CancelledAfterRow())
            throw Error();
    }

    // Closes a row of labels that was begun across: at y 100 with a pitch of 40, what follows
    // starts at the left edge at 140.
    if (section_.nCol > 1 && section_.lColPrintAcross)
        position_ = {0, position_.nYPosition + section_.TotalLabelHeight()};
    return section_.PrintPostBody();
}

/// Unlike on a page, every print of the body updates the variables. False when the box is full.
bool FrameLayout::PrintRow()
{
    tsBand& body = *section_.oBodyBand;
    do {
        if (!body.OK2Print())
            break;
        if (!section_.PrintPendingGroupHeaders() || !section_.BandWillFit(body))
            return false;
        section_.VariablesUpdate();
        const auto place = std::tuple{section_.nCol, position_.nXPosition, position_.nYPosition};
        section_.PrintBand(body, true);
        // As on the page: a print that takes no room and stays in its column would be printed over by every
        // further one of the row, and the box would never fill.
        if (place == std::tuple{section_.nCol, position_.nXPosition, position_.nYPosition})
            break;
    } while (body.nPrintedOnRec < section_.nColsPerRec);
    body.nPrintedOnRec = 0;
    return true;
}

bool FrameLayout::BandWillFit(const tsBand& band)
{
    const int limit = section_.nPaperHPixels;
    const int height = band.MeasuredHeight(section_.ContextFor(band, 0, band.nCanvasTop, limit));
    const int top = position_.nYPosition;
    // The first band of a column is accepted whatever its height, as no other column has more
    // room. Further down, with a limit of 500 and a top of 460, a height of 40 fits and 41 does
    // not.
    if (top <= section_.nColumnTop || height <= 0 || top + height <= limit)
        return true;
    return section_.PrintsColumnsDown() && section_.SetNextPrintColumn(position_);
}

void FrameLayout::PrintBand(tsBand& band, bool inColumns)
{
    const int top = position_.nYPosition;
    const int left = nBoxLeft + position_.nXPosition;
    section_.SetReportVariables();
    const BandOutput output = band.PrintObjects(section_.ContextFor(band, left, top, section_.nPaperHPixels));
    position_.nYPosition = band.RowAfter(top, output, 0);
    ++band.nPrintedOnRec;
    band.lPrintPending = false;

    if (inColumns && section_.nColCount > 0)
        MoveOnInColumns(top, output.IsEmpty());
}

void FrameLayout::MoveOnInColumns(int bandTop, bool empty)
{
    if (section_.lColPrintAcross) {
        // An empty band leaves its label to the next one. After the last column x is back at 0 and
        // y stays below the band, where the next row of labels begins.
        if (empty || section_.SetNextPrintColumn(position_))
            position_.nYPosition = bandTop;
    } else if (section_.HasFixedPitch()) {
        position_.nYPosition = bandTop + section_.TotalLabelHeight();
    }
}

} // namespace tessaly
