// What a section prints at the head and the foot of each page.

#include "engine/model/report_document.h"
#include "engine/model/section.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <vector>

namespace tessaly {
namespace {

/// The headers that repeat on every page, from the outermost of the farthest ancestor inwards.
std::vector<tsBand*> RepeatedHeaders(const tsSection* section)
{
    if (!section)
        return {};
    std::vector<tsBand*> headers = RepeatedHeaders(section->oParSection);
    for (const tsGroup& group : section->aGroups) {
        if (group.oHeader->lPrintEveryPage)
            headers.push_back(group.oHeader);
    }
    return headers;
}

/// Keeps a band that opens the page from ejecting, which would end every page before its first row.
class WithoutEject {
public:
    explicit WithoutEject(tsBand& band) : always_(band.lForceEject, false), when_(band.bEjectWhenBlk, {}) {}

private:
    QScopedValueRollback<bool> always_;
    QScopedValueRollback<Block> when_;
};

} // namespace

void tsSection::PrintPageHeader()
{
    PrintState& state = oTsReport.printState;
    SetReportVariables();
    VariablesPageReset();

    // The background takes no room.
    PrintPageBand(state.oBkgndBand, 0);
    state.textOverflowed = false;
    state.nYPosition = 0;
    state.everyPageTop = 0;
    PrintPageBand(state.oHeaderBand, 0);
    state.nXPosition = 0;

    state.pageIsBare = false;
    PrintPageGroupHeaders();
    state.pageIsBare = !state.textOverflowed;
}

void tsSection::PrintPageGroupHeaders()
{
    SetReportVariables();
    for (tsBand* header : RepeatedHeaders(this)) {
        if (!header->OK2Print())
            continue;
        if (!BandWillFit(*header))
            return;
        const WithoutEject staying(*header);
        PrintEveryPageBand(*header, true);
    }
}

/// Prints a band of the head of the page. Unless a condition may leave it out, every page begins with its
/// room.
void tsSection::PrintEveryPageBand(tsBand& band, bool inColumns)
{
    PrintState& state = oTsReport.printState;
    const int top = state.nYPosition;
    PrintBand(band, inColumns);
    if (!band.bPrintWhenBlk)
        state.everyPageTop += std::max(0, state.nYPosition - top);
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
    PrintEveryPageBand(*band, false);
}

} // namespace tessaly
