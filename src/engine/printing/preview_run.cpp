#include "engine/printing/preview_run.h"

#include "engine/printing/preview_window.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/texts/printing.h"
#include "platform/runtime/error.h"

#include <map>
#include <utility>

namespace tessaly {
namespace {

PreviewWindowFactory& FactoryOf(PreviewWindowKind kind)
{
    static std::map<PreviewWindowKind, PreviewWindowFactory> factories;
    return factories[kind];
}

} // namespace

PreviewWindowFactory RegisterPreviewWindow(PreviewWindowKind kind, PreviewWindowFactory factory)
{
    return std::exchange(FactoryOf(kind), std::move(factory));
}

PreviewRun::PreviewRun(PtrDevice& device, RunState& state, const PreviewOptions& options,
                       const PreviewMemory& last)
    : DeviceRun(device, state, options.print),
      laidOut_(device.Geometry()),
      printCaption_(options.printCaption)
{
    if (const PreviewWindowFactory& factory = FactoryOf(options.window)) {
        window_ = factory({device.WindowOwner(), device, options_.caption, options.modal, last.placement,
                           options.showState, device.LandScape(), options.zoom.value_or(last.zoom)});
    }
    if (!window_)
        throw Error();
    state_.window = window_.get();
}

PrintOptions PreviewRun::PrintingOptions() const
{
    PrintOptions options = options_;
    options.caption = printCaption_.value_or(options.caption);
    return options;
}

bool PreviewRun::StartPreview()
{
    Begin(RunKind::Preview);
    if (CallPrintStart() != PrintGoOn || device_.Quit() || !DetermineLastPage())
        return Fails();
    if (CollectPreviewPage() || state_.quitRequested || state_.outcome == RunOutcome::Failed)
        return true;
    // The preview ends, and the device says why, rather than show blank paper for a page that is not there.
    state_.outcome = RunOutcome::NothingToPrint;
    return false;
}

bool PreviewRun::CollectPreviewPage()
{
    const bool produced = ProducePage();
    if (produced)
        ShowPage();
    window_->PaintNewPage();
    return produced;
}

bool PreviewRun::ProducePage()
{
    device_.RestartRecording();
    const int wanted = state_.nextPage;
    const int reached = CallPrintSetPage(wanted);
    if (reached < 1) {
        state_.currentPage = state_.lastPage = wanted;
        return reached == PrintAbort ? Fails() : false;
    }
    if (state_.quitRequested)
        return false;

    state_.currentPage = state_.nextPage = reached;
    // When the report ended on the way, the recording holds its last page, and that is on the right paper.
    if (reached == wanted)
        device_.InitPrintDeviceContext();
    if (!(IsPreBodyPage() ? Survives(CallPrintPreBody()) : DrawPage()))
        return Fails();
    // The window calls the page the last, which it is not. The report's last step, such as going to the next
    // row, is not what the user is told of.
    if (state_.currentPage == openEndedPage && !bodyEnded_) {
        const TextId step = SetTessalyState(Text::PreviewingReport);
        device_.WarnOnce(tsLangString(Text::PreviewTooManyPages));
        SetTessalyState(step);
    }
    return true;
}

bool PreviewRun::Fails()
{
    if (!state_.quitRequested)
        state_.outcome = RunOutcome::Failed;
    return false;
}

void PreviewRun::ShowPage()
{
    shown_ = std::move(state_.page);
    device_.RestartRecording();
    if (std::exchange(laidOut_, shown_->geometry) != shown_->geometry)
        window_->PaperChanged();
}

bool PreviewRun::RestartPreview(const std::function<void()>& meanwhile)
{
    window_->SetBusy(true);
    CallPrintEnd();
    if (meanwhile)
        Contained(meanwhile);
    RewindCounters();
    // What went wrong before the change may be mended by it.
    state_.outcome = RunOutcome::None;
    if (CallPrintStart() != PrintGoOn)
        return Fails();
    // The old page is no longer true, even if no new one can be had.
    if (!CollectPreviewPage()) {
        shown_.reset();
        window_->PaintNewPage();
    }
    window_->SetBusy(false);
    return true;
}

PreviewMemory PreviewRun::CloseWindow()
{
    const PreviewMemory memory{window_->Placement(), window_->Zoom()};
    state_.window = nullptr;
    window_->EndPreview();
    return memory;
}

void PreviewRun::EndReport()
{
    CallPrintEnd();
    state_.kind = RunKind::None;
}

} // namespace tessaly
