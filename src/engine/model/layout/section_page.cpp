// What a section prints at the head and the foot of each page.

#include "engine/drawobjects/field.h"
#include "engine/drawobjects/print_context.h"
#include "engine/model/layout/without_eject.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <vector>

namespace tessaly {
namespace {

/// The headers that repeat on every page, from the outermost of the farthest ancestor inwards. Of the
/// section's own groups only those that go on, with rows or with their footer still to come: a group whose
/// footer has printed, or that is yet to begin, shows its header with its first row, below the headers of the
/// groups around it.
std::vector<tsBand*> RepeatedHeaders(const tsSection* section, bool pendingToo = false)
{
    if (!section)
        return {};
    std::vector<tsBand*> headers = RepeatedHeaders(section->oParSection, true);
    for (const tsGroup& group : section->aGroups) {
        const bool goesOn = !group.oHeader->lPrintPending || group.oFooter->lPrintPending;
        if (group.oHeader->lPrintEveryPage && (pendingToo || goesOn))
            headers.push_back(group.oHeader);
    }
    return headers;
}

} // namespace

void tsSection::PrintPageHeader()
{
    PrintState& state = oTsReport.printState;
    SetReportVariables();
    VariablesPageReset();
    // The head of the page begins in the first column, whichever the last page ended in.
    nCol = 1;
    labelRowBottom_ = 0;

    // The background takes no room.
    PrintPageBand(state.oBkgndBand, 0);
    state.textOverflowed = false;
    state.nYPosition = 0;
    PrintPageBand(state.oHeaderBand, 0);
    state.nXPosition = 0;

    state.pageIsBare = false;
    PrintPageGroupHeaders();
    state.pageIsBare = !state.textOverflowed;
    state.headBottom = state.nYPosition;
}

void tsSection::PrintPageGroupHeaders()
{
    SetReportVariables();
    const int continued = ContinuedRoom();
    for (tsBand* header : RepeatedHeaders(this)) {
        if (!header->OK2Print())
            continue;
        // Columns down begin below the head of the page: a header that finds no room ends the head rather
        // than move on to a column.
        if (PrintsColumnsDown())
            nColumnTop = oTsReport.printState.nYPosition;
        // Nor is a header repeated that, whole, would leave no room below it: it would fill every page. A
        // band that goes on from the last page keeps the room for its next line.
        const int top = oTsReport.printState.nYPosition;
        const int room = RoomTaken(*header, top, PrintPosition::beyondThePage);
        const int below = top + (KeepsPitchDown() ? LabelsTaken(*header, room) : room);
        if (below >= PageLimit() || below + continued > PageLimit() || !BandWillFit(*header))
            return;
        // Across, the labels begin below the head of the page, as the next page's head is foreseen. A header
        // that is repeated for a group whose footer is still to come is still to begin the group after it.
        const bool opensNext = header->lPrintPending;
        const WithoutEject staying(*header);
        PrintBand(*header, !lColPrintAcross);
        if (opensNext && !header->lReprint)
            header->lPrintPending = true;
    }
}

/// Down to the next line of the texts of a band that goes on from the last page.
int tsSection::ContinuedRoom() const
{
    for (const auto& band : aBands) {
        if (band->lReprint)
            return band->MeasuredHeight(ContextFor(*band, 0, band->nCanvasTop, PrintPosition::beyondThePage));
    }
    return 0;
}

/// The page number is that of the page foreseen. Each is foreseen once for the same headers and the same row,
/// however many bands, columns and openings ask, since a condition of the head of the page may take long. As
/// the head may show the row or print for some rows only, it is foreseen again once the rows have moved on.
int tsSection::ForeseenTop(int limit, bool pendingToo)
{
    PrintState& state = oTsReport.printState;
    std::vector<const tsBand*> head{state.oHeaderBand};
    const std::vector<tsBand*> repeated = RepeatedHeaders(this, pendingToo);
    head.insert(head.end(), repeated.begin(), repeated.end());
    // The room kept for a band that goes on changes as its lines print, within one row.
    const int continued = ContinuedRoom();
    auto& foreseen = state.foreseenTops;
    const auto known = foreseen.find({state.nPageNo, head});
    if (known != foreseen.end() && known->second.rowMoves == state.rowMoves &&
        known->second.continued == continued)
        return known->second.top;

    int top = 0;
    if (const tsBand* header = state.oHeaderBand; header && header->OK2Print())
        top += RoomTaken(*header, top, limit);
    for (const tsBand* header : repeated) {
        if (!header->OK2Print())
            continue;
        const int taken = RoomTaken(*header, top, PrintPosition::beyondThePage);
        const int room = KeepsPitchDown() ? LabelsTaken(*header, taken) : taken;
        // As the head of the page is printed: a header that leaves no room below it is not repeated, nor one
        // that leaves a band going on from the page before no room for its next line.
        if (room > 0 && (top + room >= limit || top + room + continued > limit))
            break;
        // Nor, where it may be taller than its label, one that has no room below the head to begin, as
        // `BandWillFit` measures it.
        if (KeepsPitchDown() && top > 0 &&
            top + header->MeasuredHeight(ContextFor(*header, 0, header->nCanvasTop, limit)) > limit)
            break;
        top += room;
    }
    foreseen[{state.nPageNo, std::move(head)}] = {top, state.rowMoves, continued};
    return top;
}

/// How far down a band of the head of the page would move the position from `top`.
int tsSection::RoomTaken(const tsBand& band, int top, int limit) const
{
    // A fixed band takes its height unless it skips when empty, and then only if something of it prints.
    if (band.lFixedSize && !band.lSkipIfEmpty)
        return band.nCanvasHeight;
    PrintContext context = ContextFor(band, 0, top, limit);
    context.draw = false;
    BandOutput output;
    for (const auto& object : band.aObjList) {
        if (!object->Ok2Print())
            continue;
        const auto* field = dynamic_cast<const tsField*>(object.get());
        output.lastRow =
            std::max(output.lastRow, field ? field->ForeseenBottom(context) : object->Print(context));
    }
    // As `PrintBand` moves on, but without the eject that a band of the head of the page never makes.
    if (output.IsEmpty())
        return 0;
    return band.lFixedSize ? band.nCanvasHeight : output.lastRow - band.nCanvasTop + band.nWhiteSpace + 1;
}

void tsSection::PrintPageFooter()
{
    SetReportVariables();
    PrintPageBand(oTsReport.printState.oFooterBand, PageLimit());
}

void tsSection::PrintPageBand(tsBand* band, int top)
{
    if (!band || !band->OK2Print())
        return;
    oTsReport.printState.nXPosition = 0;
    oTsReport.printState.nYPosition = top;
    const WithoutEject staying(*band);
    PrintBand(*band, false);
}

} // namespace tessaly
