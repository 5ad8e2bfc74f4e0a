// Where a band goes when it does not fit below what the page holds, and the group headers that go with the
// first row below them.

#include "engine/drawobjects/print_context.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"

#include <QScopedValueRollback>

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
    const int height = RunHeight(run, limit);

    if (state.nYPosition <= 0 || height <= 0 || state.nYPosition + height <= limit)
        return true;
    // The top of the next column may have no room either. It then holds nothing, as a bare page does.
    const bool columnTop = PrintsColumnsDown() && SetNextPrintColumn(state);
    if (columnTop && state.nYPosition + height <= limit)
        return true;
    return (columnTop || state.pageIsBare) && (state.headersStay || !Waits(run, limit));
}

/// Headers that begin groups take the room of their first row too, and go on to the next page with it. Where
/// no page has room for both, they are printed as the bands come, each where it fits, in columns or when the
/// row has room on a page of its own; a row that has room on no page goes on the first page that holds no
/// more than headers, below its own, and in columns the headers do not wait for a later page.
tsSection::Opening tsSection::PlaceOpening(std::span<const tsBand* const> run)
{
    PrintState& state = oTsReport.printState;
    const int limit = PageLimit();
    const int height = RunHeight(run, limit);
    if (state.nYPosition + height <= limit)
        return Opening::Together;
    if (PrintsColumnsDown() && nColumnTop + height <= limit && SetNextPrintColumn(state))
        return Opening::Together;

    const bool bare = state.pageIsBare || (PrintsColumnsDown() && state.nYPosition == nColumnTop);
    if (bare ? Waits(run, limit) : NextPageWithRoom(run, limit) != 0)
        return Opening::Later;
    if (PrintsColumnsDown()) {
        // Where the row has room in no column either, its headers do not leave a page bare for it.
        const bool rowFits =
            nColumnTop + RunHeight(run.last(1), limit) <= limit || NextPageWithRoom(run.last(1), limit) != 0;
        return rowFits || !bare ? Opening::Apart : Opening::Filling;
    }
    // On the next pages the row is below those of the headers that repeat.
    if (NextPageWithRoom(run.last(1), limit, true) != 0)
        return Opening::Apart;
    return bare ? Opening::Together : Opening::Later;
}

/// A run that has no room on a page of headers alone waits for the first of the next pages that gives it
/// room. It waits no longer than it was told here, so a page that turns out otherwise than foreseen does not
/// make it wait for ever; and where no page gives it room, it does not wait.
bool tsSection::Waits(std::span<const tsBand* const> run, int limit)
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
    const int page = NextPageWithRoom(run, limit);
    if (page == 0)
        return false;
    refused = {key, state.nPageNo, page};
    return true;
}

int tsSection::NextPageWithRoom(std::span<const tsBand* const> run, int limit, bool pendingRepeat)
{
    PrintState& state = oTsReport.printState;
    constexpr int pagesForeseen = 10;
    // Pages that have been begun are not foreseen again.
    auto& foreseen = state.foreseenTops;
    foreseen.erase(foreseen.begin(), foreseen.lower_bound({state.nPageNo + 1, {}}));
    const auto first = [&](bool exact) {
        const int current = state.nPageNo;
        const QScopedValueRollback pageNo(state.nPageNo);
        for (int ahead = 1; ahead <= pagesForeseen; ++ahead) {
            state.nPageNo = current + ahead;
            SetReportVariables();
            const int height = RunHeight(run, limit);
            // A run taller than the page has room on none, whatever its head, which is not foreseen then.
            if (height <= 0 ||
                (height <= limit && ForeseenTop(limit, pendingRepeat, exact) + height <= limit))
                return state.nPageNo;
        }
        return 0;
    };
    // Pages foreseen for other rows may show a head that this row does not bring. A band does not wait for a
    // page unless it has room there for this row, while one that is printed where it is at worst runs into
    // the footer before a page with room.
    int found = first(false);
    if (found != 0)
        found = first(true);
    SetReportVariables();
    return found;
}

/// Headers are measured as they will print, their texts that grow with their present value; the last band is
/// fitted as a band is, with its designed height.
int tsSection::RunHeight(std::span<const tsBand* const> run, int limit) const
{
    int height = 0;
    for (const tsBand* header : run.first(run.size() - 1))
        height += RoomTaken(*header, oTsReport.printState.nYPosition + height, limit);
    const tsBand& last = *run.back();
    return height + last.MeasuredHeight(ContextFor(last, 0, last.nCanvasTop, limit));
}

} // namespace tessaly
