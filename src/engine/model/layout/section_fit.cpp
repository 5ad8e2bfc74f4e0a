// Where a band goes when it does not fit below what the page holds, and the group headers that go with the
// first row below them.

#include "engine/drawobjects/field.h"
#include "engine/drawobjects/print_context.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <functional>

#include <utility>

namespace tessaly {

bool tsSection::BandWillFit(const tsBand& band)
{
    PrintState& state = oTsReport.printState;
    // Its headers have been printed for it, in the room that was found for both, unless one of them ended
    // the page.
    if (std::exchange(state.belowHeaders, nullptr) == &band &&
        state.nYPosition != PrintPosition::beyondThePage)
        return true;
    const int limit = PageLimit();
    if (!band.lFixedSize)
        SetReportVariables();
    const tsBand* const run[] = {&band};
    const int height = RunHeight(run, limit, state.nYPosition);
    const auto fits = [&] {
        FoundRoom(band);
        return true;
    };

    if (state.nYPosition <= 0 || height <= 0 || state.nYPosition + height <= limit)
        return fits();
    // The top of the next column may have no room either. It then holds nothing, as a bare page does. After
    // the last column the band goes on to the next page, never back into a column that has been filled.
    const bool columnTop = PrintsColumnsDown() && nCol < nColCount && SetNextPrintColumn(state);
    if (columnTop && state.nYPosition + height <= limit)
        return fits();
    // A band that has room on no page is printed where it stands, but not below headers that have left it no
    // place to begin above the footer.
    const bool begins = state.nYPosition < limit || state.nYPosition <= nColumnTop;
    return (columnTop || state.pageIsBare) && begins && !Waits(run, limit);
}

/// Headers that begin groups take the room of their first row too, and go on to the next page with it. Where
/// no page has room for all of them with the row, the outer ones stand apart above those that have; where
/// none has room for the innermost with the row, they are printed as the bands come, each where it fits, in
/// columns or when the row has room on a page of its own. A row that has room on no page goes on the first
/// page that holds no more than headers, below its own where they leave it room to begin; a header that has
/// no room where it stands still waits for a page that has room for it.
tsSection::Opening tsSection::PlaceOpening(std::span<const tsBand* const> run)
{
    PrintState& state = oTsReport.printState;
    const int limit = PageLimit();
    const tsBand& body = *run.back();
    if (OpeningBottom(run, limit) <= limit) {
        FoundRoom(body);
        return Opening::Together;
    }
    const bool columnsDown = PrintsColumnsDown();
    const bool lastColumn = !columnsDown || nCol >= nColCount;
    if (!lastColumn && nColumnTop + RunHeight(run, limit, nColumnTop) <= limit && SetNextPrintColumn(state)) {
        FoundRoom(body);
        return Opening::Together;
    }

    // In columns, while the row is printed where it stands, as a print of it before had room on none of the
    // pages up to the one found then, the room of that page and those after it keeps no header apart from the
    // row, which goes on as it stands.
    const int lastPage = columnsDown ? DecidedLastPage(body, limit) : 0;
    const bool bare = state.pageIsBare || (columnsDown && state.nYPosition == nColumnTop);
    if (bare ? Waits(run, limit, false) : NextPageWithRoom(run, limit) != 0)
        return Opening::Later;
    for (std::size_t outer = 1; outer + 1 < run.size(); ++outer) {
        const std::span<const tsBand* const> inner = run.subspan(outer);
        const bool columnHasRoom = !lastColumn && nColumnTop + RunHeight(inner, limit, nColumnTop) <= limit;
        if (columnHasRoom || NextPageWithRoom(inner, limit, false, lastPage) != 0)
            return Opening::Leading;
    }
    const std::span<const tsBand* const> row = run.last(1);
    if (columnsDown) {
        // Below rows in the last column, a row that has room elsewhere goes on to the next page with its
        // headers.
        const bool rowFits = nColumnTop + RunHeight(row, limit, nColumnTop) <= limit ||
                             NextPageWithRoom(row, limit, false, lastPage) != 0;
        return rowFits && !bare && lastColumn ? Opening::Later : Opening::Apart;
    }
    // On the next pages the row is below those of the headers that repeat.
    if (NextPageWithRoom(row, limit, true, lastPage) != 0)
        return Opening::Apart;
    if (!bare)
        return Opening::Later;
    // A header that ends its page leaves the row to the next one: then each goes as it comes, and a header
    // that has no room here waits for a page that has.
    int rowTop = 0;
    RunBottom(run, limit, nCol, state.nYPosition, labelRowBottom_, &rowTop);
    if (rowTop >= limit || std::ranges::any_of(run.first(run.size() - 1), &tsBand::Ejects))
        return Opening::Apart;
    PrintedWhereItStands(body, limit);
    return Opening::Together;
}

/// A run that has no room on a page of headers alone waits for the first of the next pages that gives it
/// room. It waits no longer than it was told here, so a page that turns out otherwise than foreseen does not
/// make it wait for ever; where a page leaves it out, what it was told ends there, and its next print looks
/// afresh. Where no page gives it room, it does not wait. Nor, once the same band has been printed where it
/// stood, does it wait for the first page after those foreseen then that has room for it, whatever rows of it
/// have found room between: one row is not printed where it stands while the next waits for the page that the
/// first had room on.
bool tsSection::Waits(std::span<const tsBand* const> run, int limit, bool printsHere)
{
    PrintState& state = oTsReport.printState;
    auto& refused = state.refused;
    const tsBand* const key = run.back();
    if (refused.band == key && refused.page == state.nPageNo - 1) {
        refused.page = state.nPageNo;
        if (state.nPageNo < refused.until)
            return true;
        refused = {};
        return false;
    }
    const int lastPage = DecidedLastPage(*key, limit);
    int page = NextPageWithRoom(run, limit, false, lastPage);
    // Where the head of this page leaves it no place to begin above the footer, it goes on to a page whose
    // head does; where the outermost header of the run would leave what follows it none, or the headers
    // together would leave the row none, the run goes on to the next page if it can begin there, rather than
    // leave those headers alone here, or the outer ones here while the inner go on with the row. A column
    // still to come is a place to begin, and a header that ends its page leaves what follows it to the next
    // one in any case. Headers that grow are left to go as they come, since where they go on is not foreseen.
    const bool columnAhead = PrintsColumnsDown() && nCol < nColCount && nColumnTop < limit;
    const std::span<const tsBand* const> headers = run.first(run.size() - 1);
    const bool fixedHeaders = !headers.empty() && std::ranges::all_of(headers, &tsBand::lFixedSize);
    const auto beginsAbove = [&](std::span<const tsBand* const> part, int column, int top, int rowBottom) {
        int lastTop = 0;
        RunBottom(part, limit, column, top, rowBottom, &lastTop);
        return lastTop < limit;
    };
    const auto leavesNoPlace = [&] {
        const bool outerFills =
            !run.front()->lForceEject && !beginsAbove(run.first(2), nCol, state.nYPosition, labelRowBottom_);
        return outerFills || (std::ranges::none_of(headers, &tsBand::lForceEject) &&
                              !beginsAbove(run, nCol, state.nYPosition, labelRowBottom_));
    };
    if (page == 0 && !columnAhead && state.nYPosition >= limit)
        page = FirstPageAhead(0, [&] { return ForeseenTop(limit, false) < limit; });
    else if (page == 0 && !columnAhead && fixedHeaders && leavesNoPlace())
        page = FirstPageAhead(state.nPageNo + 1,
                              [&] { return beginsAbove(run, 1, ForeseenTop(limit, false), 0); });
    if (page == 0 && key->lReprint)
        page = PageToBeginOn(*key, limit, lastPage);
    if (page == 0) {
        if (printsHere)
            PrintedWhereItStands(*key, limit);
        return false;
    }
    refused = {key, state.nPageNo, page};
    return true;
}

void tsSection::LeftOut(const tsBand& band)
{
    auto& refused = oTsReport.printState.refused;
    if (refused.band == &band)
        refused = {};
}

/// A line that would begin below the footer's line, into the footer or below the edge of the paper where it
/// would be lost, is no more printed there than a row would begin there, while one of the pages that a
/// decision looks ahead to lets it begin above: the text waits for the first of those, and from there for a
/// page with room as it would on that page.
int tsSection::PageToBeginOn(const tsBand& band, int limit, int lastPage)
{
    const PrintState& state = oTsReport.printState;
    std::optional<int> lines;
    for (const auto& object : band.aObjList) {
        const auto* field = dynamic_cast<const tsField*>(object.get());
        if (const std::optional<int> top = field ? field->NextLineTop() : std::nullopt;
            top && object->Ok2Print())
            lines = std::max(lines.value_or(*top), *top);
    }
    if (!lines)
        return 0;
    const int below = *lines - band.nCanvasTop;
    if (state.nYPosition + below < limit)
        return 0;
    const int begins = FirstPageAhead(state.nPageNo + 2 * PrintState::pagesForeseen,
                                      [&] { return ForeseenTop(limit, false) + below < limit; });
    if (begins == 0)
        return 0;
    const tsBand* const alone[] = {&band};
    const int withRoom = NextPageWithRoom(
        alone, limit, false, lastPage != 0 ? std::max(lastPage, begins) : begins + PrintState::pagesForeseen,
        begins);
    return withRoom != 0 ? withRoom : begins;
}

/// The page is looked for below the headers that repeat, as far again ahead as the pages foreseen, which have
/// been found to have no room for it. Above a row they include those that wait to begin their groups, which
/// it brings; a band that closes a group comes before those.
void tsSection::PrintedWhereItStands(const tsBand& band, int limit)
{
    if (Decision(band))
        return;
    const int lastForeseen = oTsReport.printState.nPageNo + PrintState::pagesForeseen;
    const tsBand* const alone[] = {&band};
    const bool bringsHeaders = &band == oBodyBand || band.IsGroupHeaderType();
    const int roomAt = NextPageWithRoom(alone, limit, bringsHeaders, lastForeseen + PrintState::pagesForeseen,
                                        lastForeseen + 1);
    oTsReport.printState.forced[&band] = {roomAt, lastForeseen, oTsReport.printState.headBottom};
}

/// A decision holds until the page found has begun, and where none was found, on pages whose head takes no
/// less room than that of the page it was taken on: a head that shows the row, or prints for some rows only,
/// may leave a later row room that the first had nowhere.
const ForcedBand* tsSection::Decision(const tsBand& band)
{
    const PrintState& state = oTsReport.printState;
    auto& forced = oTsReport.printState.forced;
    const auto found = forced.find(&band);
    if (found == forced.end())
        return nullptr;
    const ForcedBand& decision = found->second;
    if (decision.roomAt != 0 ? decision.roomAt <= state.nPageNo : state.headBottom < decision.headBottom) {
        forced.erase(found);
        return nullptr;
    }
    return &decision;
}

int tsSection::DecidedLastPage(const tsBand& band, int limit)
{
    PrintState& state = oTsReport.printState;
    // A decision that found no page with room was taken for the row of its time: where the head of the next
    // page changes with the row, a later row may have room there.
    const tsBand* const alone[] = {&band};
    if (const ForcedBand* forced = Decision(band);
        forced && forced->roomAt == 0 && NextPageWithRoom(alone, limit, false, state.nPageNo + 1) != 0)
        state.forced.erase(&band);
    const ForcedBand* forced = Decision(band);
    if (!forced)
        return 0;
    const int until = forced->roomAt != 0 ? forced->roomAt - 1 : forced->lastForeseen;
    return std::clamp(until, state.nPageNo, state.nPageNo + PrintState::pagesForeseen);
}

void tsSection::FoundRoom(const tsBand& band)
{
    // Room on a page before the one found does not end the decision: a later row that has room on none of
    // those is printed where it stands too. Where no page was found, room anywhere ends it.
    if (const ForcedBand* forced = Decision(band); forced && forced->roomAt == 0)
        oTsReport.printState.forced.erase(&band);
}

int tsSection::NextPageWithRoom(std::span<const tsBand* const> run, int limit, bool pendingRepeat,
                                int lastPage, int firstPage)
{
    return FirstPageAhead(
        lastPage,
        [&] {
            // A run taller than the page has room on none, whatever its head, which is not foreseen then.
            const int whole = RunHeight(run, limit, 0);
            if (whole <= 0 || whole > limit)
                return whole <= 0;
            // Headers that grow are measured where they would begin, below the head of that page.
            const int top = ForeseenTop(limit, pendingRepeat);
            const int height = top == 0 ? whole : RunHeight(run, limit, top);
            return height <= 0 || (height <= limit && top + height <= limit);
        },
        firstPage);
}

int tsSection::FirstPageAhead(int lastPage, const std::function<bool()>& found, int firstPage)
{
    PrintState& state = oTsReport.printState;
    // Pages that have been begun are not foreseen again.
    auto& foreseen = state.foreseenTops;
    foreseen.erase(foreseen.begin(), foreseen.lower_bound({state.nPageNo + 1, {}}));
    const int current = state.nPageNo;
    if (lastPage == 0)
        lastPage = current + PrintState::pagesForeseen;
    int page = 0;
    {
        const QScopedValueRollback pageNo(state.nPageNo);
        for (int ahead = firstPage != 0 ? firstPage : current + 1; ahead <= lastPage && page == 0; ++ahead) {
            state.nPageNo = ahead;
            SetReportVariables();
            if (found())
                page = ahead;
        }
    }
    SetReportVariables();
    return page;
}

int tsSection::RunHeight(std::span<const tsBand* const> run, int limit, int top) const
{
    return RunBottom(run, limit, 1, top, 0) - top;
}

int tsSection::OpeningBottom(std::span<const tsBand* const> run, int limit) const
{
    return RunBottom(run, limit, nCol, oTsReport.printState.nYPosition, labelRowBottom_);
}

/// Headers are measured as they will print, their texts that grow with their present value; the last band is
/// fitted as a band is, with its designed height. Down, in a label format, each band moves on by the label's
/// pitch, whatever it takes of it. Across, each band that prints takes a label, and a row of labels begins
/// where `MoveOnInColumns` begins it.
int tsSection::RunBottom(std::span<const tsBand* const> run, int limit, int column, int top, int rowBottom,
                         int* lastTop) const
{
    const bool across = nColCount > 0 && lColPrintAcross;
    const bool pitched = KeepsPitchDown();
    int bottom = top;
    for (const tsBand* header : run.first(run.size() - 1)) {
        const int room = RoomTaken(*header, top, limit);
        if (!across) {
            bottom = std::max(bottom, top + room);
            top += pitched ? LabelsTaken(*header, room) : room;
            continue;
        }
        if (room == 0)
            continue;
        bottom = std::max(bottom, top + room);
        rowBottom = std::max(rowBottom, top + room);
        if (column < nColCount) {
            ++column;
            continue;
        }
        column = 1;
        top = KeepsLabelPitch(*header) ? std::max(top + TotalLabelHeight(), rowBottom) : rowBottom;
        rowBottom = 0;
    }
    const tsBand& last = *run.back();
    if (lastTop)
        *lastTop = top;
    return std::max(bottom, top + last.MeasuredHeight(ContextFor(last, 0, last.nCanvasTop, limit)));
}

} // namespace tessaly
