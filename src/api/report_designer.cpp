// A report in designer mode.

#include "api/report.h"

#include "designer/reportwindow/report_window.h"
#include "designer/structure/section_setup.h"
#include "engine/model/crosstab/cross_tab_section.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "ui/forms/nested_loop.h"
#include "ui/mdi/host_shell_window.h"

#include <functional>
#include <memory>
#include <utility>

namespace tessaly {
namespace {

/// The window of a report whose pages are being produced cannot take another: the run would go on with
/// sections that are gone.
ReportWindow* ReplaceableWindow(TsReport& report)
{
    // Reports may share a device, so the owner is compared as well: another report's run on it
    // does not block this one.
    const bool running =
        report.PrinterDevice().ReportOwner() == &report && report.PrinterDevice().IsWorking();
    // Null stands for both refusals, a run in progress and a report without a window, so callers
    // need a single test.
    return running ? nullptr : report.Window();
}

template <class Section>
bool StartWith(ReportWindow* window, std::function<bool(tsSection&)> chooseLayout = {})
{
    // `chooseLayout` stays empty unless the caller passes one, as only the label report does. The
    // lambda for the source may capture a null `window`, since the steps are used only after the
    // test below.
    const ReportWindow::NewReportSteps steps{
        .createSection =
            [](ReportDocument& report) { return std::make_unique<Section>(report, SectionBandFlags::All); },
        .chooseLayout = std::move(chooseLayout),
        .chooseSource = [window](tsSection& section) { return SetUpSource(section, window); }};
    // An error inside `Contained` leaves no value and so counts as false, like a cancel.
    return window && Contained([&] { return window->StartNewReport(steps); }).value_or(false);
}

/// Holds a report that has been let go of until its deferred deletion, which Qt holds back while a nested
/// event loop runs.
class ReportKeeper : public QObject {
public:
    ReportKeeper(std::unique_ptr<TsReport> report, QObject& parent)
        : QObject(&parent), report_(std::move(report))
    {
    }

private:
    // Owned here, so deleting the keeper destroys the report, whether by the deferred deletion or,
    // if that comes first, by the parent QObject.
    std::unique_ptr<TsReport> report_;
};

} // namespace

void DestroyLater(std::unique_ptr<TsReport> report, QObject& keeper)
{
    // The keeper is not leaked by the plain `new`: its parent owns it until the deferred deletion.
    if (report)
        DeleteWhenUnwound(*new ReportKeeper(std::move(report), keeper));
}

TsReport::TsReport(HostShellWindow& frame, DesignerSourceSet sources, const QString& dataPath,
                   TableSwapList tableSwaps, std::optional<QString> userId, std::optional<QString> password)
    : TsReport(DataAccess{dataPath, std::move(tableSwaps), std::move(userId), std::move(password)}, &frame)
{
    // If building the window throws, `window_` stays null, and the designer's methods then answer
    // as they do for a report without a window.
    Contained([&] {
        window_ = new ReportWindow(
            frame, *this, std::move(sources),
            {.updateQuickMenus = [this] { UpdateQuickMenus(); }, .close = [this] { Close(); }});
    });
}

ReportWindow* TsReport::Window() const
{
    // `window_` is a QPointer, so it turns null by itself when the frame deletes the window first.
    // The cast holds because only a ReportWindow is stored in it.
    return InDesigner() ? static_cast<ReportWindow*>(window_.data()) : nullptr;
}

bool TsReport::NewRpt()
{
    return StartWith<tsSection>(ReplaceableWindow(*this));
}

bool TsReport::NewLabelRpt()
{
    // `oWindow` is read when the layout is chosen, not when the step is made.
    return StartWith<tsSection>(ReplaceableWindow(*this),
                                [this](tsSection& section) { return SelectLabelType(section, oWindow); });
}

bool TsReport::NewCrossTabRpt()
{
    return StartWith<tsCrossTabSection>(ReplaceableWindow(*this));
}

bool TsReport::LoadRpt(const QString& file)
{
    ReportWindow* window = ReplaceableWindow(*this);
    return window && Contained([&] { return window->LoadRpt(file); }).value_or(false);
}

void TsReport::ShowAll()
{
    if (Window())
        Contained([this] { Window()->ShowAll(); });
}

bool TsReport::EndWindow()
{
    return Window() && Window()->close();
}

void TsReport::SetCaption(const QString& caption)
{
    if (Window())
        Window()->SetCaption(caption);
}

int TsReport::DBS() const
{
    return Window() ? Window()->DBS() : 0;
}

void TsReport::SetAllowUndo(bool allow)
{
    // `ReleaseContents` passes false before it destroys the sections, so that the teardown takes
    // no undo snapshots.
    if (Window())
        Window()->lAllowUndo = allow;
}

QAction* TsReport::MenuItem(Command command) const
{
    return Window() ? Window()->MenuItem(command) : nullptr;
}

} // namespace tessaly
