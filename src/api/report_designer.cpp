// A report in designer mode.

#include "api/report.h"

#include "designer/reportwindow/report_window.h"
#include "engine/support/errors.h"
#include "ui/mdi/host_shell_window.h"

#include <utility>

namespace tessaly {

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
