/*
 * Holds the steps that device runs share: resetting the counters, counting pages, drawing a page
 * and calling the report owner. The printing calls go through `Call`, which shows an error and
 * turns it into `PrintAbort`; `Survives` then decides whether the run goes on. `Begin` has to come
 * before the counting pass and the drawing, as it clears the state that both build on.
 */
#include "engine/printing/device_run.h"

#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/progress_box.h"
#include "engine/support/texts/printing.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace tessaly {

DeviceRun::DeviceRun(PtrDevice& device, RunState& state, const PrintOptions& options)
    : device_(device), state_(state), options_(options)
{
    state_.outcome = RunOutcome::None;
}

void DeviceRun::Begin(RunKind kind)
{
    state_.kind = kind;
    state_.title = options_.title;
    state_.quitRequested = false;
    state_.pageTotal = 0;
    state_.toldOf.clear();
    RewindCounters();
    device_.SetDeviceContext(nullptr);
    device_.RestartRecording();
}

void DeviceRun::RewindCounters()
{
    state_.currentPage = 0;
    state_.nextPage = 1;
    state_.lastPage = openEndedPage;
}

bool DeviceRun::DetermineLastPage()
{
    // Without a counting pass `pageTotal` keeps the 0 that `Begin` gave it.
    if (!device_.Support1ofN)
        return true;

    state_.window->SetPageNo(RunWindow::CountingPages);
    const int total = CountPages();
    // The owner has worked on this same device while counting, so recording starts anew before the
    // first real page, and does so even if the count failed.
    device_.RestartRecording();
    if (total == PrintAbort || state_.quitRequested)
        return false;
    state_.pageTotal = std::max(total, 0);
    return true;
}

int DeviceRun::CountPages()
{
    // The rollback gives the run its own kind back on every way out.
    const QScopedValueRollback asPreview(state_.kind, RunKind::Preview);
    const int first = CallPrintSetPage(1);
    // The number of the page reached when the highest possible one is asked for serves as the
    // total. If page 1 already fails, its answer is returned instead.
    return first > 0 ? CallPrintSetPage(openEndedPage) : first;
}

bool DeviceRun::IsPreBodyPage() const
{
    const ReportOwnerProtocol* owner = device_.ReportOwner();
    return options_.preBody && state_.currentPage == 1 && owner && owner->HasPrintPreBody();
}

bool DeviceRun::DrawPage()
{
    if (!Survives(CallPrintPageHeader()))
        return false;
    const PrintAnswer body = CallPrintPageBody();
    bodyEnded_ = body == PrintEnded;
    // The end of the body is dealt with before the footer is drawn, so `lastPage` is settled by
    // then.
    if (!Survives(body) || (bodyEnded_ && !EndBody()))
        return false;
    return Survives(CallPrintPageFooter());
}

bool DeviceRun::EndBody()
{
    state_.lastPage = state_.currentPage;
    if (!options_.postBody)
        return true;
    const PrintAnswer answer = CallPageStep(&ReportOwnerProtocol::PrintPostBody);
    // `PrintGoOn` from the post-body asks for one more page: if the body ended on page 5,
    // `lastPage` goes from 5 to 6.
    if (answer == PrintGoOn && MayAddPage())
        ++state_.lastPage;
    return Survives(answer);
}

bool DeviceRun::Survives(PrintAnswer answer)
{
    // `PrintEnded` passes, because the page on which the report ends still has to be finished.
    return answer != PrintAbort && !device_.Quit();
}

template <typename Callback>
int DeviceRun::Call(Callback callback)
{
    const auto send = [&]() -> int {
        ReportOwnerProtocol* owner = device_.ReportOwner();
        // The owner is looked up inside the protected call, so a missing one is shown and answered
        // like an error of its own.
        if (!owner)
            throw Error(tsLangString(Text::NoReportOwner));
        return callback(*owner);
    };
    return Protected(send, [this](const Error& error) { device_.ShowErrorMsg(error); }).value_or(PrintAbort);
}

PrintAnswer DeviceRun::CallPrintStart()
{
    return PrintAnswer{Call([this](ReportOwnerProtocol& owner) { return owner.PrintStart(device_); })};
}

int DeviceRun::CallPrintSetPage(int page)
{
    return Call([&](ReportOwnerProtocol& owner) { return owner.PrintSetPage(device_, page); });
}

PrintAnswer DeviceRun::CallPageStep(PrintAnswer (ReportOwnerProtocol::*step)(PtrDevice&, bool))
{
    return PrintAnswer{Call([&](ReportOwnerProtocol& owner) { return (owner.*step)(device_, true); })};
}

void DeviceRun::CallPrintEnd()
{
    // With no owner there is nobody to tell. `Call` would show an error for it.
    if (!device_.ReportOwner())
        return;
    Call([this](ReportOwnerProtocol& owner) {
        owner.PrintEnd(device_);
        // `Call` needs a number from its callback; this one is not used.
        return PrintGoOn;
    });
}

} // namespace tessaly
