// What changes with a section's rows while it prints: groups, triggers and variables.

#include "engine/datasources/data_source.h"
#include "engine/datasources/rdd_table.h"
#include "engine/expressions/evaluation.h"
#include "engine/model/layout/without_eject.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/printing/ptr_device.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace tessaly {

void tsSection::SetReportVariables() const
{
    ReportState& expressions = CurrentReportState();
    expressions.PrintPageNo = oTsReport.printState.nPageNo;
    expressions.PrintPageCount = oTsReport.oPrinter->TotalPageCount();
    expressions.PrintReportEOF = oTsReport.printState.lEOF;
    expressions.PrintSectionEOF = lSectionEOF;
    if (expressions.PrintGroups != &groupCounts_)
        expressions.PrintGroups = &groupCounts_;
    if (expressions.PrintDevice != oTsReport.oPrinter.get())
        expressions.PrintDevice = oTsReport.oPrinter.get();
}

int tsSection::GroupCounts::GroupMembers(int group) const
{
    return group >= 1 && std::cmp_less_equal(group, groups_.size()) ? groups_[group - 1].nMembers : 0;
}

void tsSection::VariablesReportReset()
{
    std::ranges::for_each(aVars, &tsVariable::ReportReset);
}

void tsSection::VariablesSectionReset()
{
    std::ranges::for_each(aVars, &tsVariable::SectionReset);
}

void tsSection::VariablesPageReset()
{
    std::ranges::for_each(aVars, &tsVariable::PageReset);
}

void tsSection::VariablesUpdate()
{
    for (tsVariable& variable : aVars)
        variable.Update(RowEvaluation());
}

/// Counts the row that has been passed, and ends the groups that the new one does not belong to.
void tsSection::ValidateGrouping()
{
    if (aGroups.empty())
        return;
    ++aGroups.back().nMembers;

    // All inside the outermost group that ends go with it.
    const auto outermost = std::ranges::find_if(
        aGroups, [this](const tsGroup& group) { return lSectionEOF || GroupKey(group) != group.xValue; });
    for (auto group = aGroups.end(); group != outermost;) {
        --group;
        if (group != aGroups.begin())
            ++std::prev(group)->nMembers;
        // A group of which nothing has been printed needs no footer.
        if (group->oHeader->lPrintPending)
            ReopenGroup(*group);
        else
            group->oHeader->lPrintPending = group->oFooter->lPrintPending = true;
    }
}

Value tsSection::GroupKey(const tsGroup& group) const
{
    return EvaluateOnRow(group.bBlk, group.cExp).value_or(Value{});
}

std::optional<Value> tsSection::EvaluateOnRow(const Block& block, const QString& expression) const
{
    // Past the last row a value is not a row's.
    const tsRDDTable* primary = DataSource() ? DataSource()->oPrimary.get() : nullptr;
    if (!primary || !primary->Connected() || lSectionEOF)
        return TryCodeBlock(block);
    return oTsReport.rowFailures.TryEvaluate(block, expression, primary->cAbsName, primary->RecNo());
}

RowEvaluator tsSection::RowEvaluation() const
{
    return [this](const Block& block, const QString& expression) { return EvaluateOnRow(block, expression); };
}

void tsSection::ReopenGroup(tsGroup& group)
{
    group.PrintInit(GroupKey(group));
    for (tsVariable& variable : aVars)
        variable.GroupReset(group.cName);
}

/// This and the two below answer false when the page is full. They are then called again on the next one.
bool tsSection::PrintGroupBand(tsBand& band, bool placed)
{
    if (band.IsDue()) {
        // A header placed with those above it is tested all the same where one of them ended the page.
        const bool ejected = oTsReport.printState.nYPosition == PrintPosition::beyondThePage;
        if ((!placed || ejected) && !BandWillFit(band))
            return false;
        // A header that repeats on every page does not eject where it begins its group at the head of one.
        std::optional<WithoutEject> staying;
        if (band.lPrintEveryPage && oTsReport.printState.pageIsBare)
            staying.emplace(band);
        PrintBand(band, true);
    } else {
        LeftOut(band);
    }
    band.lPrintPending = band.lReprint;
    return !band.lReprint;
}

/// Called before each print of the body that is due, with the headers of the groups that it begins.
bool tsSection::PrintPendingGroupHeaders()
{
    if (aGroups.empty())
        return true;
    PrintState& state = oTsReport.printState;
    state.belowHeaders = nullptr;
    SetReportVariables();
    for (;;) {
        std::vector<const tsBand*> run;
        for (const tsGroup& group : aGroups) {
            const tsBand& header = *group.oHeader;
            if (header.lPrintPending && header.IsDue())
                run.push_back(&header);
        }
        // A header that goes on from the last page is not measured as a whole, and a frame or a cross-tab
        // keeps to the test of each band.
        const bool single = run.empty() || IsEmbedded() || IsCrossTab() ||
                            std::ranges::any_of(run, [](const tsBand* header) { return header->lReprint; });
        run.push_back(oBodyBand);
        const Opening opening = single ? Opening::Apart : PlaceOpening(run);
        if (opening == Opening::Later)
            return false;
        if (opening == Opening::Leading) {
            const auto outermost = std::ranges::find(aGroups, run.front(), &tsGroup::oHeader);
            if (!PrintGroupBand(*outermost->oHeader))
                return false;
            continue;
        }
        const bool together = opening == Opening::Together;
        const bool printed = std::ranges::all_of(aGroups, [&](const tsGroup& group) {
            return !group.oHeader->lPrintPending || PrintGroupBand(*group.oHeader, together);
        });
        if (printed && together)
            state.belowHeaders = oBodyBand;
        return printed;
    }
}

/// A footer shows the last row of its group, and the rows stay there until it is through.
bool tsSection::PrintPendingGroupFooters()
{
    if (!aGroups.empty())
        SetReportVariables();
    tsDataSource* const rows = DataSource();
    for (auto& group : std::views::reverse(aGroups)) {
        tsBand& footer = *group.oFooter;
        if (!footer.lPrintPending)
            continue;
        if (!std::exchange(footer.lBackedUp, true) && rows) {
            rows->SkipPrior();
            ++oTsReport.printState.rowMoves;
        }
        if (!PrintGroupBand(footer))
            return false;
        if (rows) {
            rows->SkipNext();
            ++oTsReport.printState.rowMoves;
        }
        footer.lBackedUp = false;
        ReopenGroup(group);
    }
    return true;
}

void tsSection::StoreTriggerValues()
{
    for (const auto& child : aSections)
        child->uTriggerValue = ExecuteCodeBlock(child->bTriggerBlk);
}

/// Makes way for the children whose triggers have changed. They print for the row that has just been passed.
bool tsSection::ProcessTriggers()
{
    for (const auto& child : std::views::reverse(aSections)) {
        if (ExecuteCodeBlock(child->bTriggerBlk) == child->uTriggerValue)
            continue;
        if (!std::exchange(lTriggeredSection, true))
            oTsReport.PushSection(*this);
        oTsReport.PushSection(*child);
    }
    if (lTriggeredSection && DataSource()) {
        DataSource()->SkipPrior();
        ++oTsReport.printState.rowMoves;
        backedUpForTrigger_ = true;
    }
    return lTriggeredSection;
}

} // namespace tessaly
