// A report in designer mode.

#include "api/report.h"

#include "designer/datasourcedesign/select_source.h"
#include "designer/reportwindow/report_window.h"
#include "engine/support/errors.h"
#include "ui/mdi/host_shell_window.h"

#include <memory>
#include <utility>

namespace tessaly {
namespace {

template <class Section>
bool StartWith(ReportWindow* window)
{
    const ReportWindow::NewReportSteps steps{
        .createSection =
            [](ReportDocument& report) { return std::make_unique<Section>(report, SectionBandFlags::All); },
        .chooseSource = [window](tsSection& section) { return SelectSource(section, window); }};
    return window && Contained([&] { return window->StartNewReport(steps); }).value_or(false);
}

} // namespace

TsReport::TsReport(HostShellWindow& frame, DesignerSourceSet sources, const QString& dataPath,
                   TableSwapList tableSwaps, std::optional<QString> userId, std::optional<QString> password)
    : TsReport(DataAccess{dataPath, std::move(tableSwaps), std::move(userId), std::move(password)}, &frame)
{
    Contained([&] {
        window_ = new ReportWindow(
            frame, *this, std::move(sources),
            {.updateQuickMenus = [this] { UpdateQuickMenus(); }, .close = [this] { Close(); }});
    });
}

ReportWindow* TsReport::Window() const
{
    return InDesigner() ? static_cast<ReportWindow*>(window_.data()) : nullptr;
}

bool TsReport::NewRpt()
{
    return StartWith<tsSection>(Window());
}

bool TsReport::LoadRpt(const QString& file)
{
    return Window() && Contained([&] { return Window()->LoadRpt(file); }).value_or(false);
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
    if (Window())
        Window()->lAllowUndo = allow;
}

QAction* TsReport::MenuItem(Command command) const
{
    return Window() ? Window()->MenuItem(command) : nullptr;
}

} // namespace tessaly
