/*
 * Starts print runs, shows the printer dialogs, and looks after the page that a run is drawing.
 * Print first asks Accepts, then works inside Working, which counts nested work and holds back
 * actions given to WhenIdle until the outermost level ends. The run and the device share state_,
 * which carries the kind of run, its window, the outcome and the recording. Calls to the report
 * owner go through Contained.
 */
#include "engine/printing/ptr_device.h"

#include "engine/printing/export_object.h"
#include "engine/printing/preview_run.h"
#include "engine/printing/print_run.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/progress_box.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/printing.h"

#include <algorithm>
#include <utility>

namespace tessaly {

PtrDevice::PtrDevice(QWidget* windowOwner, ReportOwnerProtocol* reportOwner)
    : windowOwner_(windowOwner), reportOwner_(reportOwner)
{
    InitPrintDeviceContext();
}

PtrDevice::~PtrDevice()
{
    // The owner is not told: as a rule it is the one that is going.
    if (const auto preview = std::move(preview_))
        preview->CloseWindow();
}

bool PtrDevice::ShowPrintDlg()
{
    SetPrintDlgFlags(PrintDlgFlags() | PrintCopiesInDevMode | PrintHookEnabled);
    SetFromPage(std::max(FromPage(), 1));
    SetToPage(std::max(ToPage(), 1));
    return ShowDialog(PrintDlgFlags());
}

bool PtrDevice::ShowSetupDlg()
{
    // A confirmed dialog stores its whole block, including the setup-only flag, so the flags for
    // printing are put back afterwards.
    const std::uint32_t flags = PrintDlgFlags();
    const bool confirmed = ShowDialog(PrintSetupOnly);
    SetPrintDlgFlags(flags);
    return confirmed;
}

bool PtrDevice::ShowDialog(std::uint32_t flags)
{
    ForgetPrinters();
    // This replacement happens before the dialog and is not undone by a cancel.
    if (!FindPrinter(PrinterName()))
        SetPrinterToDefault();

    // The dialog edits a copy, which reaches the settings only on confirmation.
    PrintDialogBlock block = DialogBlock();
    block.Flags = flags;
    const bool confirmed = CurrentPrompts().EditPrinterSetup(windowOwner_, block);
    if (confirmed)
        SetDialogBlock(block);
    return confirmed;
}

bool PtrDevice::Accepts()
{
    if (IsBusy())
        return false;
    state_.outcome = RunOutcome::None;
    return true;
}

void PtrDevice::EndUnstartedRun(RunOutcome outcome)
{
    state_.outcome = outcome;
    if (reportOwner_)
        Contained([this] { reportOwner_->PrintRefused(*this); });
}

void PtrDevice::RefuseRun(ReportOwnerProtocol& report, const QString& why)
{
    ErrorMsg(windowOwner_, "Tessaly", why);
    if (!InPrint() && !InExport())
        state_.outcome = RunOutcome::Failed;
    // Tells the report passed in, which need not be the device's own report owner.
    Contained([&] { report.PrintRefused(*this); });
}

QString PtrDevice::WhyBusy() const
{
    // IsBusy also counts a window without a print or export, which leaves the preview as the
    // reason.
    return tsLangString(InPrint() || InExport() ? Text::RunIsGoing : Text::PreviewIsOpen);
}

bool PtrDevice::Print(const PrintOptions& options)
{
    if (!Accepts())
        return false;
    return Working([&] {
        PrintRun(*this, state_, options).StartPrint();
        // True even if the run failed; LastOutcome tells how it ended.
        return true;
    });
}

bool PtrDevice::Quit()
{
    RunWindow* window = PrintWindow();
    if (!window)
        return false;
    // The request sticks: once the window has asked to stop, later calls answer true whatever it
    // says then.
    if (window->Quit())
        state_.quitRequested = true;
    return state_.quitRequested;
}

void PtrDevice::WhenIdle(std::function<void()> action)
{
    if (workDepth_ == 0)
        action();
    else
        waiting_.push_back(std::move(action));
}

/// The device may be gone when this returns.
bool PtrDevice::Working(const std::function<bool()>& work)
{
    ++workDepth_;
    // Work that gives no answer through Contained counts as false, and the depth is still lowered.
    const bool answer = Contained(work).value_or(false);
    // Only the outermost level empties the queue: with two levels, the inner return leaves the
    // depth at 1. The list is moved out first, and an action that calls WhenIdle meanwhile has its
    // own run at once, as the depth is 0. The answer is a local, so returning it needs no member.
    if (--workDepth_ == 0) {
        for (const auto& action : std::exchange(waiting_, {}))
            Contained(action);
    }
    return answer;
}

void PtrDevice::ShowErrorMsg(const Error& error)
{
    if (state_.window)
        state_.window->ForceStable();
    ShowError(error, Suppression::NotOffered);
}

void PtrDevice::RefuseStoredFile(const QString& fileName)
{
    ShowErrorMsg(Error(tsLangString(Text::StoredFileRefused).arg(fileName)));
}

void PtrDevice::WarnOnce(const QString& warning)
{
    // insert reports true only for a text not yet in the set, so the same wording is shown once
    // while a different one still appears.
    if (state_.toldOf.insert(warning).second)
        ShowError(Error(warning));
}

void PtrDevice::SetDeviceContext(tessaly::DeviceContext* context)
{
    context_ = context ? context : &state_.recorder;
}

void PtrDevice::InitPrintDeviceContext()
{
    // The geometry is a copy; a later change of paper or margins reaches the page only when this
    // is called again.
    state_.page.geometry = Geometry();
}

bool PtrDevice::ResetDC()
{
    if (state_.kind == RunKind::None)
        return false;
    // Comes before the export object is told, so that the page already has the new geometry by
    // then.
    InitPrintDeviceContext();
    if (InExport())
        state_.exportObject->ResetDC();
    return true;
}

bool PtrDevice::ClearDC()
{
    // The kind of run is tested first, so a print run's recording is left untouched.
    return (InPreview() || InExport()) && RestartRecording();
}

bool PtrDevice::RestartRecording()
{
    if (state_.kind == RunKind::None)
        return false;
    state_.recorder.Restart();
    InitPrintDeviceContext();
    return true;
}

} // namespace tessaly
