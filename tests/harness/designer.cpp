/*
 * Runs designer reports inside a real frame and operates their windows as a user would. OpenSample
 * and Build both put a report file into the frame's scratch directory and hand it to Loaded, which
 * adds a report through AddReport, loads the file and lets pending events run. The free functions
 * then work on a window through clicks, menu items and drags, or compare its pixels. Reports live
 * in reports_ until the frame goes or, after ReleaseClosedReports, until they are closed.
 */
#include "harness/designer.h"

#include "designer/datasourcedesign/database_dlg.h"
#include "harness/dialogs.h"
#include "harness/locations.h"
#include "harness/report_builder.h"
#include "platform/runtime/error.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>

namespace tessaly::test {
namespace {

QString SampleData()
{
    return SourcePath("samples/data");
}

} // namespace

DesignerSourceSet SampleSources()
{
    DesignerSourceSet sources;
    for (const QFileInfo& table : QDir(SampleData()).entryInfoList({"*.dbf"}, QDir::Files, QDir::Name))
        sources.push_back({table.fileName(), table.baseName(), "DBFNTX"});
    return sources;
}

DialogDriver Picks(const QString& caption)
{
    // The caption is captured by value because the handler can run after this function has
    // returned.
    return Drive<tsDatabaseDlg>([caption](tsDatabaseDlg& dialog) {
        Choose(dialog, "DBaseBox", caption);
        Click(dialog, "OkBtn");
    });
}

DesignerFrame::DesignerFrame()
{
    statusBar();
    resize(1000, 720);
    Open(*this);
}

DesignerFrame::~DesignerFrame() = default;

TsReport& DesignerFrame::AddReport()
{
    // The reference is to the report on the heap, so it stays valid when the vector grows.
    return *reports_.emplace_back(std::make_unique<TsReport>(*this, SampleSources(), SampleData()));
}

TsReport& DesignerFrame::OpenSample(const QString& name)
{
    // The report works on a copy, so saving it leaves the sample as it was.
    return Loaded(files.Write(name + ".rpt", ReadFile(SourcePath("samples/" + name + ".rpt"))));
}

TsReport& DesignerFrame::Build(const std::function<void(ReportDocument&)>& build)
{
    ReportDocument built;
    // These defaults are set before `build` runs, so it can override them.
    built.lGridInches = built.lProofOn = true;
    built.nHGrid = built.nVGrid = 0.25;
    build(built);
    return Loaded(files.Write(QString("built%1.rpt").arg(reports_.size() + 1), Saved(built)));
}

TsReport& DesignerFrame::Adopt(std::unique_ptr<TsReport> report)
{
    return *reports_.emplace_back(std::move(report));
}

void DesignerFrame::ReleaseClosedReports()
{
    RemoveChild = [this](ReportDocument& report) {
        const auto found = std::ranges::find(reports_, &report, &std::unique_ptr<TsReport>::get);
        if (found != reports_.end()) {
            // Taken out of the vector before the erase, which would otherwise destroy the report
            // during its own callback. A report that isn't in the vector is left alone.
            std::unique_ptr<TsReport> closed = std::move(*found);
            reports_.erase(found);
            DestroyLater(std::move(closed), *this);
        }
    };
}

std::vector<TsReport*> DesignerFrame::Reports() const
{
    std::vector<TsReport*> reports;
    for (const auto& report : reports_)
        reports.push_back(report.get());
    return reports;
}

TsReport& DesignerFrame::Loaded(const QString& file)
{
    // The report joins the frame before it loads, and remains there if loading fails.
    TsReport& report = AddReport();
    if (!report.LoadRpt(file))
        throw Error("The designer did not load " + file);
    QApplication::processEvents();
    return report;
}

void RunCommand(ReportWindow& window, Command command)
{
    // A failed assertion leaves only this function, so the calling test goes on. It also keeps a
    // missing item from being used below.
    ASSERT_TRUE(IsEnabled(window, command)) << "command " << static_cast<int>(command);
    QAction* item = window.MenuItem(command);
    QWidget* button = window.findChild<QToolBar*>()->widgetForAction(item);
    if (button && button->isVisible())
        QTest::mouseClick(button, Qt::LeftButton);
    else
        item->trigger();
}

bool IsEnabled(const ReportWindow& window, Command command)
{
    return window.MenuItem(command) && window.MenuItem(command)->isEnabled();
}

void DragMouse(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers)
{
    constexpr int steps = 4;
    QTest::mousePress(&widget, Qt::LeftButton, modifiers, from);
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing makes the last step land exactly on `to`. From (120, 70) to
        // (200, 90) the moves go to (140, 75), (160, 80), (180, 85) and (200, 90).
        const QPoint at = from + (to - from) * step / steps;
        // No button changes during a move, but the left one is reported as held.
        QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         modifiers);
        QApplication::sendEvent(&widget, &move);
    }
    QTest::mouseRelease(&widget, Qt::LeftButton, modifiers, to);
}

bool IsFreshOnScreen(QWidget& widget)
{
    // Lets pending repaints happen first, since only their result is to be judged.
    QCoreApplication::processEvents();
    const QWidget& window = *widget.window();
    const QRect area(widget.mapTo(&window, QPoint()), widget.size());
    // A window manager takes its time to remove a dialog that has covered the widget. Waiting mends nothing
    // else, since what is uncovered is copied from the widget's last paint.
    return QTest::qWaitFor([&] {
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage().copy(area);
        // `grab` renders the widget anew, as the complete repaint to compare with. Both images get
        // the same format because images of different formats may compare as unequal.
        return shown.convertToFormat(QImage::Format_RGB32) ==
               widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    });
}

} // namespace tessaly::test
