#pragma once

#include "engine/printing/report_owner_protocol.h"
#include "engine/printing/run_options.h"
#include "engine/printing/run_state.h"

namespace tessaly {

class PtrDevice;

/// What the print, the preview and the export run have in common: the page counters, the counting pass, and
/// the calls to the report owner.
class DeviceRun {
public:
    virtual ~DeviceRun() = default;

    DeviceRun(const DeviceRun&) = delete;
    DeviceRun& operator=(const DeviceRun&) = delete;

protected:
    DeviceRun(PtrDevice& device, RunState& state, const PrintOptions& options);

    void Begin(RunKind kind);
    void RewindCounters();

    /// Counts the pages if the device is set to. False when that failed or was cancelled.
    bool DetermineLastPage();

    bool IsPreBodyPage() const;

    // An error in the owner is reported here, and answered with `PrintAbort`.
    PrintAnswer CallPrintStart();
    int CallPrintSetPage(int page);
    PrintAnswer CallPrintPreBody() { return CallPageStep(&ReportOwnerProtocol::PrintPreBody); }
    PrintAnswer CallPrintPageHeader() { return CallPageStep(&ReportOwnerProtocol::PrintPageHeader); }
    PrintAnswer CallPrintPageBody() { return CallPageStep(&ReportOwnerProtocol::PrintPageBody); }
    PrintAnswer CallPrintPageFooter() { return CallPageStep(&ReportOwnerProtocol::PrintPageFooter); }
    void CallPrintEnd();

    /// Draws header, body and footer of the current page, and notes the end of the report when it comes.
    bool DrawPage();

    /// False when the owner aborted or the user cancelled.
    bool Survives(PrintAnswer answer);

    PtrDevice& device_;
    RunState& state_;
    const PrintOptions options_;
    bool bodyEnded_ = false; ///< On the page drawn last.

private:
    /// Whether a page may follow the current one for the post-body's sake.
    virtual bool MayAddPage() const { return true; }

    int CountPages();
    bool EndBody();
    PrintAnswer CallPageStep(PrintAnswer (ReportOwnerProtocol::*step)(PtrDevice&, bool));
    template <typename Callback>
    int Call(Callback callback);
};

} // namespace tessaly
