#pragma once

#include "api/report.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/reportwindow/report_window.h"
#include "harness/dialogs.h"
#include "harness/scratch.h"
#include "ui/mdi/host_shell_window.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// Reports in the designer, inside a real frame:
//
//     DesignerFrame frame;
//     TsReport& report = frame.Build([](ReportDocument& r) { AddSection(r, "ORDERS.DBF"); });
//     ReportWindow& window = *report.Window();
//     RunCommand(window, Command::ToolLine);
//     DragMouse(window.Canvas(), {120, 70}, {200, 90});

namespace tessaly::test {

/// The sample tables, as a host would offer them.
DesignerSourceSet SampleSources();

/// Picks the entry of that caption in the next table chooser.
[[nodiscard]] DialogDriver Picks(const QString& caption);

/// A host's frame, on screen and with a status bar. It owns its reports, also those that have been closed.
class DesignerFrame : public HostShellWindow {
public:
    DesignerFrame();
    ~DesignerFrame() override;

    /// A designer report over the sample tables that has not been started.
    TsReport& AddReport();
    /// Loads a copy of a sample such as "order-list". Raises an error when that fails.
    TsReport& OpenSample(const QString& name);
    /// Saves what `build` makes of an empty report, and loads that.
    TsReport& Build(const std::function<void(ReportDocument&)>& build);
    /// Takes a report that a wizard has made.
    TsReport& Adopt(std::unique_ptr<TsReport> report);

    /// From now on the frame lets go of a report whose window has closed, as the sample host does: it is
    /// destroyed once control is back in the event loop.
    void ReleaseClosedReports();
    /// Those that it has not let go of.
    std::vector<TsReport*> Reports() const;

    /// Holds the files of these reports.
    ScratchDirectory files;

private:
    TsReport& Loaded(const QString& file);

    std::vector<std::unique_ptr<TsReport>> reports_;
};

/// Clicks the command's toolbar button or, when it has none, triggers its menu item. Fails the test when the
/// item is missing or disabled.
void RunCommand(ReportWindow& window, Command command);

bool IsEnabled(const ReportWindow& window, Command command);

/// Presses the left button, moves in a few steps and lets go. The points are the widget's own.
void DragMouse(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {});

/// Whether the partial repaints so far have left the widget on screen as a complete one would.
bool IsFreshOnScreen(QWidget& widget);

} // namespace tessaly::test
