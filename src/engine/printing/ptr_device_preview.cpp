#include "engine/printing/ptr_device.h"

#include "engine/printing/preview_run.h"
#include "engine/printing/preview_window.h"
#include "engine/printing/print_run.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/texts/printing.h"

#include <utility>

namespace tessaly {
namespace {

void ShowWindowError(PreviewWindowKind kind)
{
    const char* windowClass = kind == PreviewWindowKind::Dialog ? "tsPrintPreviewDlg" : "tsPrintPreviewMDI";
    ShowError(Error(tsLangString(Text::CannotOpenPreview) + windowClass), Suppression::NotOffered);
}

} // namespace

bool PtrDevice::PrintPreview(const PreviewOptions& options)
{
    if (!Accepts())
        return false;

    // Anything can happen inside a modal window, the end of this device included.
    const GuardedPtr<PtrDevice> self = this;
    std::shared_ptr<PreviewWindow> window;
    const bool shown = Protected(
        [&] {
            preview_ = std::make_unique<PreviewRun>(*this, state_, options, lastPreview_);
            window = preview_->Window();
            window->Show();
        },
        [&](const Error&) { ShowWindowError(options.window); });

    const bool over = !shown || (options.modal && options.window == PreviewWindowKind::Dialog);
    if (over && self && preview_ && preview_->Window() == window)
        _QuitPreview(false);
    return true;
}

const RecordedPage* PtrDevice::MetaHandle() const
{
    return preview_ ? preview_->ShownPage() : nullptr;
}

bool PtrDevice::StartPreview()
{
    if (!preview_ || state_.kind != RunKind::None)
        return false;
    return Working([this] { return preview_->StartPreview(); });
}

bool PtrDevice::CollectPreviewPage()
{
    if (!IsPreviewRunning())
        return false;
    // The window is ready while an error is shown, but the page that met the error is not over yet.
    if (workDepth_ > 0)
        return true;
    return Working([this] { return preview_->CollectPreviewPage(); });
}

void PtrDevice::RefreshPreview()
{
    RequestOfPreview([](PtrDevice& device) {
        device.SetNextPageNumber(device.CurrentPageNumber());
        device.preview_->Window()->SetBusy(true);
        device.preview_->CollectPreviewPage();
        device.preview_->Window()->SetBusy(false);
    });
}

void PtrDevice::RestartPreview()
{
    // However many changes are made while a page is produced, one restart shows them all.
    if (!IsPreviewRunning() || std::exchange(restartPending_, true))
        return;
    RequestOfPreview([](PtrDevice& device) {
        device.restartPending_ = false;
        if (!device.preview_->RestartPreview())
            device._QuitPreview(false);
    });
}

void PtrDevice::BetweenRuns(std::function<void()> change)
{
    WhenIdle([self = GuardedPtr<PtrDevice>(this), change = std::move(change)] {
        if (!self)
            return;
        if (!self->IsPreviewRunning()) {
            change();
            return;
        }
        self->Working([&] {
            if (!self->preview_->RestartPreview(change))
                self->_QuitPreview(false);
            return true;
        });
    });
}

/// Carries the request out as soon as no page is being produced, provided that the preview is still wanted.
void PtrDevice::RequestOfPreview(void (*request)(PtrDevice&))
{
    WhenIdle([self = GuardedPtr<PtrDevice>(this), request] {
        if (!self || !self->IsPreviewRunning() || self->state_.quitRequested)
            return;
        self->Working([&] {
            request(*self);
            return true;
        });
    });
}

bool PtrDevice::QuitPreview(bool print)
{
    if (!IsPreviewRunning())
        return true;
    const std::shared_ptr<PreviewWindow> window = preview_->Window();
    return window->RequestQuit(print);
}

void PtrDevice::_QuitPreview(bool print, bool exportIt)
{
    if (!preview_)
        return;
    state_.quitRequested = true;
    WhenIdle([self = GuardedPtr<PtrDevice>(this), print, exportIt] {
        if (self && self->preview_)
            self->Working([&] { return self->EndPreview(print, exportIt); });
    });
}

bool PtrDevice::EndPreview(bool print, bool exportIt)
{
    const std::unique_ptr<PreviewRun> preview = std::move(preview_);
    restartPending_ = false;
    lastPreview_ = preview->CloseWindow();

    const auto handOn = [&] {
        if (!print)
            return exportIt && ExportPreviewed(preview->Options());
        if (PromptForPrintDlg && !ShowPrintDlg())
            return false;
        PrintRun(*this, state_, preview->PrintingOptions()).StartPrint();
        return true;
    };
    const bool handedOn = Contained(handOn).value_or(false);
    if (!handedOn)
        preview->EndReport();
    // Once the window has gone, as a print or an export that has nothing to print makes none.
    if (state_.outcome == RunOutcome::NothingToPrint)
        InfoMsg(WindowOwner(), "Tessaly", Text::NothingToPreview);
    return handedOn;
}

} // namespace tessaly
