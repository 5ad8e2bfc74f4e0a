#include "api/report.h"

#include "api/startup.h"
#include "designer/reportwindow/report_window.h"
#include "engine/model/title_section.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/texts/model.h"
#include "platform/os/paths.h"

#include <QWidget>

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

/// Starts the library on the way to the document's constructor, which needs it.
QWidget* AfterStartUp(QWidget* owner)
{
    StartUp();
    SetTessalyState(Text::CreatingReport);
    SetTessalyErrorSuppression(false);
    return owner;
}

} // namespace

TsReport::TsReport(DataAccess access, QWidget* owner) : ReportDocument(AfterStartUp(owner))
{
    cDefaultDataPath = WithSeparator(access.dataPath.trimmed());
    aDbfSwap = std::move(access.tableSwaps);
    cLoginUserID = std::move(access.userId);
    cLoginPassword = std::move(access.password);
    oPrinter->SetNoSelection(true);
    WatchWindow(owner);
}

TsReport::TsReport(QWidget* owner, const QString& reportFile, const QString& dataPath,
                   TableSwapList tableSwaps, std::optional<QString> userId, std::optional<QString> password)
    : TsReport(DataAccess{dataPath, std::move(tableSwaps), std::move(userId), std::move(password)}, owner)
{
    cRptFile = reportFile;
    lIsValid = Contained([this] { return ReadReport(); }).value_or(false);
    if (!lIsValid) {
        // Half a report must not print as if it were the whole.
        DestroySections();
        cRptFile.clear();
    }
}

TsReport::~TsReport()
{
    TsReportEnded = nullptr;
    LeaveDevice();
    delete window_;
}

void TsReport::Close()
{
    if (oPrinter->ReportOwner() != this) {
        ReleaseContents();
        return;
    }
    const std::shared_ptr<PtrDevice> device = oPrinter;
    device->_QuitPreview(false);
    device->WhenIdle([self = GuardedPtr<TsReport>(this)] {
        if (self)
            self->ReleaseContents();
    });
}

void TsReport::ReleaseContents()
{
    SetAllowUndo(false);
    Contained([this] { DestroySections(); });
    oWindow = nullptr;
    if (ReportWindow* window = Window())
        Contained([window] { window->Close(); });
}

void TsReport::RunEnded()
{
    // Once the device is free, so that the host may start the next run from the callback.
    oPrinter->WhenIdle([self = GuardedPtr<TsReport>(this)] {
        // A copy, since the host may replace the callback from inside it.
        if (const auto tellHost = self ? self->TsReportEnded : nullptr)
            tellHost(*self);
    });
}

tsSection* TsReport::_GetSection(int section) const
{
    if (section != 0)
        return section >= 1 && section <= SectionCount() ? Sections()[section - 1] : nullptr;

    // The sections inside a title's frames are listed between it and the first body section.
    for (tsSection* candidate : TopLevelSections()) {
        if (!dynamic_cast<const tsTitleSection*>(candidate))
            return candidate;
    }
    return nullptr;
}

bool TsReport::SetPrinterDevice(std::shared_ptr<PtrDevice> device)
{
    if (!device || (oPrinter->ReportOwner() == this && oPrinter->IsBusy()))
        return false;
    LeaveDevice();
    oPrinter = std::move(device);
    if (!oPrinter->IsBusy())
        oPrinter->SetReportOwner(this);
    WatchWindow(oPrinter->WindowOwner());
    return true;
}

void TsReport::WatchWindow(QWidget* window)
{
    if (!window || std::ranges::find(watched_, window) != watched_.end())
        return;
    if (!windowWatch_)
        windowWatch_ = std::make_unique<QObject>();
    watched_.push_back(window);
    // By the time this is called, the pointer is good only for comparing.
    QObject::connect(window, &QObject::destroyed, windowWatch_.get(), [this, window] {
        std::erase(watched_, window);
        if (oWindow == window)
            oWindow = nullptr;
        if (oPrinter->WindowOwner() == window)
            oPrinter->SetWindowOwner(nullptr);
    });
}

} // namespace tessaly
