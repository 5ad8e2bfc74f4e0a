// A section's walk through its rows.

#include "engine/datasources/data_source.h"
#include "engine/expressions/evaluation.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/language.h"
#include "engine/support/texts/model.h"
#include "platform/runtime/error.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tessaly {

// Variables are reset both before and after the rows are positioned: a filter may name them, and an initial
// expression may name a field.

void tsSection::PrintStart()
{
    oBodyBand = GetForegroundBandFromType(BandType::Body);
    if (!oBodyBand)
        throw Error(tsLangString(Text::SectionLacksBody));
    for (int level = 0; tsGroup & group : aGroups) {
        group.oHeader = GetForegroundBandFromType(GroupHeaderType(level));
        group.oFooter = GetForegroundBandFromType(GroupFooterType(level));
        ++level;
    }

    lSectionEOF = false;
    SetReportVariables();
    VariablesReportReset();
    if (tsDataSource* rows = DataSource()) {
        rows->PrepareData(false);
        VariablesReportReset();
    }
}

void tsSection::PrintRestart()
{
    lTriggeredSection = backedUpForTrigger_ = false;
    nCol = 1;
    nColumnTop = 0;

    SetReportVariables();
    VariablesReportReset();
    if (tsDataSource* rows = DataSource()) {
        rows->GoTop();
        VariablesReportReset();
    }
}

void tsSection::PrintEnd()
{
    oBodyBand = nullptr;
    for (tsGroup& group : aGroups)
        group.oHeader = group.oFooter = nullptr;
    if (tsDataSource* rows = DataSource())
        rows->PrepareData(true);
    VariablesReportReset();
    for (const auto& band : aBands)
        band->PrintEnd();
    if (oBkgndBand)
        oBkgndBand->PrintEnd();
}

bool tsSection::Ok2Print()
{
    if (lTriggeredSection) {
        // A section that has to wait for a new page is asked twice.
        if (std::exchange(backedUpForTrigger_, false))
            SkipNext();
        StoreTriggerValues();
        return true;
    }
    RewindRows();
    StoreTriggerValues();
    return TsEval::Eval(bPrintWhen).IsTrue() && !lSectionEOF;
}

void tsSection::RewindRows()
{
    lSectionEOF = false;
    SetReportVariables();
    VariablesSectionReset();
    if (tsDataSource* rows = DataSource()) {
        lSectionEOF = !rows->GoTop();
        ++oTsReport.printState.rowMoves;
        SetReportVariables();
        VariablesSectionReset();
    }
}

bool tsSection::BringsOwnPage() const
{
    return lHdrFtrBands || oTsReport.Sections().front() == this;
}

void tsSection::PrintInit(const QRect&)
{
    if (BringsOwnPage()) {
        PrintState& state = oTsReport.printState;
        state.oBkgndBand = oBkgndBand.get();
        state.oHeaderBand = GetForegroundBandFromType(BandType::PageHeader);
        state.oFooterBand = GetForegroundBandFromType(BandType::PageFooter);
        oTsReport.TakePaperOf(*this);
    }
    nPaperHPixels = oTsReport.oPrinter->LogPrintAreaLength();
    if (!lTriggeredSection)
        InitBandsAndGroups();
}

void tsSection::InitBandsAndGroups()
{
    if (oBkgndBand)
        oBkgndBand->PrintInit();
    for (const auto& band : aBands)
        band->PrintInit();
    for (tsGroup& group : aGroups)
        group.PrintInit(GroupKey(group));
}

PrintAnswer tsSection::PrintPageBody()
{
    PrintState& state = oTsReport.printState;
    nColumnTop = state.nYPosition;
    nCol = 1;
    labelRowBottom_ = 0;
    state.nXPosition = 0;
    lTriggeredSection = false;

    NoteReportEnd();
    if (!PrintPendingGroupFooters())
        return PrintGoOn;

    const bool rowsLeft = !lSectionEOF;
    for (CancelPoll poll(oTsReport); !lSectionEOF;) {
        if (!PrintRow())
            return PrintGoOn;
        SkipNext();
        ValidateGrouping();
        if (ProcessTriggers()) {
            // The sections that it triggers print below the row of labels that it has begun.
            if (nColCount > 0 && lColPrintAcross && nCol > 1)
                state.nYPosition = std::max(state.nYPosition + TotalLabelHeight(), labelRowBottom_);
            return PrintEnded;
        }
        NoteReportEnd();
        if (!PrintPendingGroupFooters())
            return PrintGoOn;
        if (!lSectionEOF && poll.CancelledAfterRow())
            throw Error();
    }

    // Labels that go across leave the position at the top of their last row. On a page that begins after
    // the last of them, there is no such row to pass.
    if (nColCount > 0 && lColPrintAcross && rowsLeft)
        state.nYPosition = std::max(state.nYPosition + TotalLabelHeight(), labelRowBottom_);
    return PrintPostBody();
}

/// Prints the body as often as each row asks for. False when the page is full first.
bool tsSection::PrintRow()
{
    const PrintState& state = oTsReport.printState;
    tsBand& body = *oBodyBand;
    do {
        SetReportVariables();
        // A header that has begun goes on to its end, even where the page leaves out the row below it.
        if (!body.IsDue()) {
            // The headers that are to begin their groups wait with the row: they are not printed for it here,
            // and what they were told of their wait ends with it.
            LeftOut(body);
            for (const tsGroup& group : aGroups) {
                if (!group.oHeader->lReprint)
                    LeftOut(*group.oHeader);
            }
            const bool ended = std::ranges::all_of(aGroups, [this](const tsGroup& group) {
                return !group.oHeader->lReprint || PrintGroupBand(*group.oHeader);
            });
            if (!ended)
                return false;
            break;
        }
        if (!PrintPendingGroupHeaders() || !BandWillFit(body))
            return false;
        if (body.nPrintedOnRec == 0 && !body.lReprint)
            VariablesUpdate();
        const auto place = std::tuple{nCol, state.nXPosition, state.nYPosition};
        PrintBand(body, true);
        // Once a print takes no room and stays in its column, every further one of the row lands on it,
        // however often the section asks, and the page never fills.
        if (!body.lReprint && place == std::tuple{nCol, state.nXPosition, state.nYPosition})
            break;
    } while (body.lReprint || body.nPrintedOnRec < nColsPerRec);
    body.nPrintedOnRec = 0;
    return true;
}

/// A section without a data source has one row.
void tsSection::SkipNext()
{
    lSectionEOF = !DataSource() || !DataSource()->SkipNext();
    ++oTsReport.printState.rowMoves;
}

/// The report's rows have ended when at most a section without rows, such as the summary, is still to come.
void tsSection::NoteReportEnd()
{
    PrintState& state = oTsReport.printState;
    const std::vector<tsSection*>& stack = state.aSectionStack;
    if (lSectionEOF && (stack.empty() || (stack.size() == 1 && !stack.front()->DataSource())))
        state.lEOF = true;
}

PrintAnswer tsSection::PrintPostBody()
{
    return PrintClosingBand(GetForegroundBandFromType(BandType::PostBody));
}

PrintAnswer tsSection::PrintClosingBand(tsBand* band)
{
    SetReportVariables();
    if (!band)
        return PrintEnded;
    if (!band->IsDue()) {
        LeftOut(*band);
        return PrintEnded;
    }
    if (!BandWillFit(*band))
        return PrintGoOn;
    PrintBand(*band, false);
    return band->lReprint ? PrintGoOn : PrintEnded;
}

} // namespace tessaly
