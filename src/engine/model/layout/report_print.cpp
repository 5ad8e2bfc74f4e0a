// The report's side of a run: which section prints next, and where a page ends.

#include "engine/datasources/data_source.h"
#include "engine/model/layout/paper_setup.h"
#include "engine/model/report_document.h"
#include "engine/model/report_observer.h"
#include "engine/model/section.h"
#include "engine/printing/ptr_device.h"
#include "engine/printing/report_state.h"
#include "engine/support/errors.h"

#include <algorithm>

namespace tessaly {
namespace {

/// Whether a parent that returns from its children has neither a row nor a closing band left to show.
bool IsSpent(const tsSection& section)
{
    return section.lSectionEOF && std::ranges::none_of(section.aBands, [](const auto& band) {
               const bool closes = band->nBandType == BandType::PostBody ||
                                   (band->lPrintPending && !band->IsGroupHeaderType());
               return closes && !band->aObjList.empty();
           });
}

} // namespace

PrintAnswer ReportDocument::PrintStart(PtrDevice&)
{
    SetTessalyState({});
    SetTessalyErrorSuppression(false);
    if (observer_)
        observer_->RunningChanged(true);

    printState = {};
    rowFailures.Forget();
    ReportState& expressions = CurrentReportState();
    expressions.PrintPageNo = 1;
    expressions.PrintReportEOF = false;
    expressions.PrintSectionEOF = false;
    expressions.PrintGroups = nullptr;

    bool refused = false;
    const auto start = [this, &refused] {
        if (!lConnected)
            ConnectForRun();
        // After the first run has compiled the report, which told of what does not compile as a setter does.
        for (tsSection* section : aSections)
            section->NewRun();
        ExecuteExpressions();
        // Rows that are not the ones asked for would be taken for them.
        refused = std::ranges::any_of(aSections, [](tsSection* section) { return section->CheckForRun(); });
        if (refused)
            return;
        for (tsSection* section : aSections)
            section->PrintStart();
    };
    const bool started = Protected(start, [this](const Error& error) { ReportFailure(error); });
    return started && !refused ? PrintGoOn : PrintAbort;
}

/// A missing table ends the run before each expression that names it is blamed, and the next run looks again.
void ReportDocument::ConnectForRun()
{
    OpenTables();
    for (const tsSection* section : aSections)
        section->RequireConnected();
    CompileSections();
}

void ReportDocument::PrintEnd(PtrDevice& device)
{
    Contained([this] {
        for (tsSection* section : aSections)
            section->PrintEnd();
        rowFailures.Tell();
    });
    printState.cache.ResetGDICache(device.DeviceContext());
    printState = {};
    if (observer_)
        observer_->RunningChanged(false);
    Contained([this] { RunEnded(); });
}

void ReportDocument::PrintRefused(PtrDevice&)
{
    Contained([this] { RunEnded(); });
}

/// A cancel unwinds like an error, but is no news to the user; nor is an error without a message, whose cause
/// the user has been told already.
void ReportDocument::ReportFailure(const Error& error)
{
    if (!Quit() && !error.Message().isEmpty())
        ShowError(error, Suppression::NotOffered);
}

int ReportDocument::PrintSetPage(PtrDevice&, int page)
{
    printState.cache.ResetGDICache(oPrinter->DeviceContext());
    int next = oPrinter->CurrentPageNumber() + 1;
    if (page == 1 || page < next || printState.lEndReached) {
        CreateSectionStack();
        next = 1;
    }
    if (!TurnPage())
        return PrintEnded;
    return next < page ? SkipPages(next, page) : page;
}

void ReportDocument::CreateSectionStack()
{
    printState = {};
    const std::vector<tsSection*> topLevel = TopLevelSections();
    printState.aSectionStack.assign(topLevel.rbegin(), topLevel.rend());
    printState.lSectionDone = true;
    for (tsSection* section : aSections)
        section->PrintRestart();
}

bool ReportDocument::PopSection()
{
    std::vector<tsSection*>& stack = printState.aSectionStack;
    while (!stack.empty()) {
        tsSection* const section = stack.back();
        stack.pop_back();
        if (section->Ok2Print()) {
            printState.oPrintSection = section;
            printState.lSectionDone = false;
            return true;
        }
    }
    printState.lSectionDone = true;
    printState.lEOF = true;
    return false;
}

/// Gets the next page's section and paper ready. False when no section is left.
bool ReportDocument::TurnPage()
{
    const bool newSection = printState.lSectionDone;
    if (newSection && !PopSection())
        return false;

    printState.nYPosition = 0;
    printState.pageIsBare = true;
    // Without a section that brings its own, a pass would start on the paper that the last one ended on.
    if (!printState.paperOwner && !printState.oPrintSection->BringsOwnPage())
        TakePaperOf(*aSections.front());
    if (newSection)
        printState.oPrintSection->PrintInit();
    if (printState.paperPending)
        TakePaperOf(*printState.paperOwner);
    return true;
}

/// A page that has been begun keeps its bin and its place on the paper.
void ReportDocument::TakePaperOf(const tsSection& section)
{
    printState.paperOwner = &section;
    printState.paperPending = !printState.IsPageEmpty();
    oPrinter->aMargins = section.aMargins;
    if (printState.paperPending)
        return;

    if (!HasPaperOf(*oPrinter, section)) {
        oPrinter->ChangeForRun([&] { CopyPaper(*oPrinter, section); });
        oPrinter->ResetDC();
        printState.cache.SyncGDIObjs(oPrinter->DeviceContext());
    }
    oPrinter->InitPrintDeviceContext();
}

/// Skipped pages are drawn too, since only drawing tells how far a text grows. When the report ends on the
/// way, the recording keeps its last page.
int ReportDocument::SkipPages(int from, int wanted)
{
    for (int page = from; page < wanted; ++page) {
        if (Quit())
            return page;
        DiscardPage();
        const PrintAnswer answer = PrintPageBody(*oPrinter, true);
        if (answer == PrintAbort)
            return PrintAbort;
        if (answer == PrintEnded || !TurnPage()) {
            printState.lEndReached = true;
            if (oPrinter->InPrint())
                return PrintEnded;
            const bool blank = printState.lSectionDone && printState.nYPosition == 0 && page > 1;
            return blank ? page - 1 : page;
        }
    }
    DiscardPage();
    return wanted;
}

/// The engine's own restart of a page, which a print run needs as much as a preview.
void ReportDocument::DiscardPage()
{
    oPrinter->RestartRecording();
    printState.cache.SyncGDIObjs(oPrinter->DeviceContext());
}

PrintAnswer ReportDocument::PrintPageBody(PtrDevice&, bool draw)
{
    if (printState.lEndReached || !printState.oPrintSection)
        return PrintEnded;
    printState.draw = draw;
    return Protected([this] { return PrintPage(); }, [this](const Error& error) { ReportFailure(error); })
        .value_or(PrintAbort);
}

PrintAnswer ReportDocument::PrintPage()
{
    printState.cache.SyncGDIObjs(oPrinter->DeviceContext());
    printState.oPrintSection->PrintPageHeader();
    const PrintAnswer answer = PrintSections();
    if (answer == PrintEnded)
        printState.lEOF = printState.lEndReached = true;
    printState.oPrintSection->PrintPageFooter();
    ++printState.nPageNo;
    return answer;
}

/// Prints sections one after the other until the page is full.
PrintAnswer ReportDocument::PrintSections()
{
    for (;;) {
        tsSection& previous = *printState.oPrintSection;
        const PrintAnswer answer = previous.PrintPageBody();
        if (answer != PrintEnded || printState.aSectionStack.empty())
            return answer;
        if (!PopSection())
            return PrintEnded;

        tsSection& section = *printState.oPrintSection;
        if (NeedsOwnPage(section)) {
            printState.oPrintSection = &previous;
            if (printState.aSectionStack.empty() && IsSpent(section))
                return PrintEnded;
            PushSection(section);
            printState.lSectionDone = true;
            return PrintGoOn;
        }
        JoinPage(section, previous);
    }
}

bool ReportDocument::ChangesSheet(const tsSection& section) const
{
    return section.BringsOwnPage() && !HaveSameSheet(section, *printState.paperOwner);
}

bool ReportDocument::NeedsOwnPage(const tsSection& section) const
{
    if (ChangesSheet(section))
        return !printState.IsPageEmpty();
    return section.lHdrFtrBands && !section.lTriggeredSection && printState.nYPosition > 0;
}

void ReportDocument::JoinPage(tsSection& section, const tsSection& previous)
{
    // The page is empty but for a background that was meant for the other paper.
    const bool startsOver = ChangesSheet(section);
    if (startsOver)
        DiscardPage();
    section.PrintInit();

    if (previous.nCol > 1 && !previous.lColPrintAcross && !startsOver)
        printState.FillPage(section.PageLimit());
    else if (startsOver || (section.lHdrFtrBands && printState.nYPosition == 0))
        section.PrintPageHeader();
}

} // namespace tessaly
