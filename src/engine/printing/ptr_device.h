#pragma once

#include "engine/printing/printer_settings.h"
#include "engine/printing/run_options.h"
#include "engine/printing/run_state.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/recorded_page.h"
#include "platform/os/guarded.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tessaly {

class Error;
class ExportLibrary;
class PreviewRun;
class ReportOwnerProtocol;
class RunWindow;

/// The printer device of a report: its printer settings, and the door to the three kinds of run, of which one
/// can be going at a time. Every page is drawn into a recording, and only then goes to a printer, a preview
/// window or an export object.
class PtrDevice : public PrinterSettings, public Guarded {
public:
    /// Either owner may be missing. The report owner must be replaced before it dies, unless the device goes
    /// with it.
    explicit PtrDevice(QWidget* windowOwner = nullptr, ReportOwnerProtocol* reportOwner = nullptr);
    ~PtrDevice() override;

    PtrDevice(const PtrDevice&) = delete;
    PtrDevice& operator=(const PtrDevice&) = delete;

    /// Owns every window that the device opens.
    QWidget* WindowOwner() const { return windowOwner_; }
    void SetWindowOwner(QWidget* owner) { windowOwner_ = owner; }
    ReportOwnerProtocol* ReportOwner() const { return reportOwner_; }
    void SetReportOwner(ReportOwnerProtocol* owner) { reportOwner_ = owner; }

    bool Support1ofN = false;      ///< A run counts its pages first.
    bool PromptForFile = true;     ///< A run that writes a file asks for its name.
    QString HomeFolder;            ///< Where that question starts for a bare name: the report's folder.
    bool PromptForPrintDlg = true; ///< Printing from the preview shows the print dialog first.

    /// Both answer whether the user confirmed. A printer that is gone gives way to the default one first.
    bool ShowPrintDlg();
    bool ShowSetupDlg();

    // Runs. Each is refused with false while another is going; true says only that it was begun.

    bool IsBusy() const { return state_.kind != RunKind::None || state_.window; }

    /// Returns when the run is over. The built-in printer and `Print2File` write a PDF to the print file.
    bool Print(const PrintOptions& options = {});
    /// Returns when the preview is over if its window is modal, and otherwise at once.
    bool PrintPreview(const PreviewOptions& options = {});
    /// Returns when the run is over. Also false without the export module, a type or a file name.
    bool PrintExport(const ExportOptions& options = {});
    /// How the last run ended.
    RunOutcome LastOutcome() const { return state_.outcome; }
    /// Whether a run may begin. A request that comes to nothing must not be taken for the last run, which
    /// may have been delivered, so the outcome is forgotten; one that is refused while a run is going
    /// leaves that run's alone.
    bool Accepts();
    /// Ends a print or an export that was refused or cancelled before it started, and tells the report owner.
    void EndUnstartedRun(RunOutcome outcome);
    /// Tells why the run that a report asks for cannot begin, and tells the report that it has ended. It is
    /// the last run, and failed, unless a print or an export is going, whose outcome is still to come.
    void RefuseRun(ReportOwnerProtocol& report, const QString& why);
    /// Why a run cannot begin while the device is busy.
    QString WhyBusy() const;

    /// Lets the user choose an export type. It is `ExportObject` until an export run ends.
    bool ShowExportDlg();
    std::shared_ptr<tessaly::ExportObject> ExportObject() const { return state_.exportObject; }
    QString ExportCaption;
    QString ExportMessage;

    // The run that is going. While pages are counted, every run calls itself a preview.

    bool InPrint() const { return state_.kind == RunKind::Print; }
    bool InPreview() const { return state_.kind == RunKind::Preview; }
    bool InExport() const { return state_.kind == RunKind::Export; }
    /// What the job or the exported document is called.
    const QString& JobTitle() const { return state_.title; }
    /// The page produced last, 0 before the first.
    int CurrentPageNumber() const { return state_.currentPage; }
    /// `openEndedPage` until the end of the report has been seen.
    int LastPageNumber() const { return state_.lastPage; }
    /// 0 unless the pages were counted.
    int TotalPageCount() const { return state_.pageTotal; }
    /// The progress box or the preview window; null outside a run.
    RunWindow* PrintWindow() const { return state_.kind == RunKind::None ? nullptr : state_.window; }

    /// Lets pending events through, and answers whether the run is to stop. False outside a run.
    bool Quit();

    /// Whether a run is producing pages for the owner just now, which must not lose what it is printing.
    bool IsWorking() const { return workDepth_ > 0; }
    /// Calls `action` at once, or, while the device is working for its owner, as soon as it has finished. The
    /// action may change or destroy the report, and the device too.
    void WhenIdle(std::function<void()> action);

    /// Like `WhenIdle`, for a change that no run may live through: an open preview ends the report before it,
    /// and starts again from page 1 after it. The change must leave the device alive.
    void BetweenRuns(std::function<void()> change);

    /// Reports an error the way that one in a callback is reported.
    void ShowErrorMsg(const Error& error);
    /// Tells why the file that only the report names is not written without the prompt for a file.
    void RefuseStoredFile(const QString& fileName);
    /// Shows the warning unless the run has shown it already, as each page, section or object that meets
    /// the same trouble would.
    void WarnOnce(const QString& warning);

    // The page that is being produced.

    /// Where it is drawn and its text is measured, in report units from the corner inside the margins.
    tessaly::DeviceContext& DeviceContext() { return *context_; }
    /// Sends drawing to a context of the caller's; null sends it to the device's recording again.
    void SetDeviceContext(tessaly::DeviceContext* context);
    /// Places the page on the current paper and margins. Runs do so when they start a page.
    void InitPrintDeviceContext();
    /// Applies a change of paper, orientation or bin to the page about to be drawn and to those after it.
    /// False outside a run.
    bool ResetDC();
    /// Throws away what the owner has drawn on the way to a page of a preview or an export. False in a
    /// print run, whose pages are not the owner's to throw away, and outside a run.
    bool ClearDC();
    /// Starts the recording of a run's page afresh, whatever the run.
    bool RestartRecording();

    // The preview.

    /// The page to show; null before the first one. It is valid until the next one has been produced.
    const RecordedPage* MetaHandle() const;
    /// Starts the report and produces page 1. After a false answer, here and from `CollectPreviewPage`, the
    /// window is to end the preview.
    bool StartPreview();
    void SetNextPageNumber(int page) { state_.nextPage = page; }
    /// Produces the page given to `SetNextPageNumber`, or the last one when the report is shorter.
    bool CollectPreviewPage();
    /// Produces the current page again.
    void RefreshPreview();
    /// Ends the report, starts it again and shows page 1. Waits for a page that is being produced.
    void RestartPreview();
    /// Asks the window to end the preview, and to print if wanted. False when it is not ready to.
    bool QuitPreview(bool print);
    /// Closes the window, and ends the report or hands it on to a print or export run. A page that is being
    /// produced is given up first. Does nothing when no preview is open.
    void _QuitPreview(bool print, bool exportIt = false);

private:
    bool MayChangePrinter() const override { return !InPrint() && !InPreview(); }
    bool Working(const std::function<bool()>& work);
    bool ShowDialog(std::uint32_t flags);

    bool IsPreviewRunning() const { return preview_ && InPreview(); }
    void RequestOfPreview(void (*request)(PtrDevice&));
    bool EndPreview(bool print, bool exportIt);

    bool ExportPreviewed(const PrintOptions& options);
    bool TakeExportTarget(const ExportOptions& options, const std::shared_ptr<ExportLibrary>& library);
    bool AskExportFile();

    QWidget* windowOwner_;
    ReportOwnerProtocol* reportOwner_;
    RunState state_;
    tessaly::DeviceContext* context_ = &state_.recorder;
    std::unique_ptr<PreviewRun> preview_;
    PreviewMemory lastPreview_;
    bool restartPending_ = false;
    int workDepth_ = 0;
    std::vector<std::function<void()>> waiting_;
};

} // namespace tessaly
