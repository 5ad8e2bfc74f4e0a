/*
 * Sets a report up and takes it down, converts lengths to pixels, and brings the sections from
 * unconnected to compiled. `ConnectSections` works in passes over the whole list: every section is
 * connected before the first prepares its data, and every one has prepared it before the first
 * compiles. `lConnected` is set as the last step, so an attempt that raises an error leaves it
 * false and `Connect2Source` will start over.
 */
#include "engine/model/report_document.h"

#include "engine/datasources/connect_request.h"
#include "engine/drawobjects/units.h"
#include "engine/model/report_observer.h"
#include "engine/model/section.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/screen.h"
#include "engine/support/settings.h"
#include "engine/support/texts/model.h"
#include "platform/os/paths.h"

#include <QScopedValueRollback>

#include <ranges>

namespace tessaly {
ReportDocument::ReportDocument(QWidget* window)
    : oWindow(window),
      oPrinter(std::make_shared<PtrDevice>(window, this)),
      nHPixelsPerInch(CalcHPixelsPerInch()),
      nVPixelsPerInch(CalcVPixelsPerInch())
{
    // Zero or a negative number leaves `nYieldAfter` at its default.
    if (const int yield = Settings().GetInt("Engine", "Yield"); yield > 0)
        nYieldAfter = yield;
}

ReportDocument::~ReportDocument()
{
    // The order matters: without an observer none is called about a report that is half gone, and
    // the device has to let go of the report before the sections that it prints are destroyed.
    observer_ = nullptr;
    LeaveDevice();
    DestroySections();
}

int ReportDocument::HPixelsPerUnit() const
{
    // A unit is one inch or one centimetre. At 96 pixels per inch that is 96, or 96 / 2.54 = 37.8,
    // rounded to 38.
    return HPixels(lMetric ? 1 / centimetresPerInch : 1);
}

int ReportDocument::VPixelsPerUnit() const
{
    return VPixels(lMetric ? 1 / centimetresPerInch : 1);
}

int ReportDocument::HPixels(double inches) const
{
    return RoundToUnits(inches * nHPixelsPerInch);
}

int ReportDocument::VPixels(double inches) const
{
    return RoundToUnits(inches * nVPixelsPerInch);
}

QString ReportDocument::ReportFolder() const
{
    return DirectoryOf(cRptFile);
}

QString ReportDocument::DocumentTitle() const
{
    if (!cReportTitle.isEmpty())
        return cReportTitle;
    return cRptFile.isEmpty() ? QString() : WithExtension(FileNameOf(cRptFile), {});
}

bool ReportDocument::Connect2Source()
{
    if (lConnected)
        return true;
    SetTessalyErrorSuppression(false);
    SetTessalyState({});
    return ProtectedAndShown([this] { ConnectSections(); });
}

ConnectRequest ReportDocument::RequestToConnect() const
{
    return {oWindow, cDefaultDataPath, ReportFolder(), cLoginUserID, cLoginPassword, {}};
}

// Does not look at `lConnected`, so a direct call connects and compiles again.
void ReportDocument::ConnectSections()
{
    OpenTables();
    CompileSections();
}

void ReportDocument::OpenTables()
{
    const ConnectRequest request = RequestToConnect();
    for (tsSection* section : aSections)
        section->Connect2Source(request);
}

void ReportDocument::CompileSections()
{
    for (tsSection* section : aSections)
        section->PrepareData(true);
    ValidateExpressions();
    lConnected = true;
}

// An expression compiles only once the variables that it names have values. So the list is taken backwards,
// which puts descendants before their ancestors and the title after all it can name; only the summary waits.
void ReportDocument::ValidateExpressions()
{
    // The rollback also clears the flag when a section raises an error. Counting up first gives
    // each pass a number of its own, and keeps it from being the 0 that stands for no pass.
    const QScopedValueRollback validating(validating_, true);
    ++validationPass_;
    tsSection* const summary = SummarySection();
    // With the tabs title, detail, child of detail and summary, the child compiles first, then
    // detail, then title, and the summary after the loop.
    for (tsSection* const at : std::views::reverse(aSections)) {
        tsSection& section = *at;
        // The parent compiles the rest of a triggered section, when its trigger can be tried.
        if (section.IsTriggered())
            section.tsBaseSection::InitExpressions();
        else if (&section != summary)
            section.InitExpressions();
    }
    if (summary)
        summary->InitExpressions();
}

void ReportDocument::ExecuteExpressions()
{
    SetTessalyState(Text::TryingExpressions);
    for (tsSection* section : aSections)
        section->ExecuteExpressions();
}

bool ReportDocument::Quit()
{
    return oPrinter->Quit();
}

void ReportDocument::SetRptUpdated(bool updated)
{
    lRptUpdated = updated;
    ++announcedChanges_;
    // A device may be shared, so its preview is restarted only if it shows this report. Clearing
    // the flag restarts nothing, but still counts as an announcement and reaches the observer.
    if (updated && oPrinter->InPreview() && oPrinter->ReportOwner() == this)
        oPrinter->RestartPreview();
    if (observer_)
        observer_->ReportUpdated();
}

} // namespace tessaly
