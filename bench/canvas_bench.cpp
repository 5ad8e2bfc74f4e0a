// What a crowded section costs on the canvas: painting all of it, a step of the scroll bar, and a change from
// key to screen.

#include "api/tessaly.h"
#include "designer/designsurface/canvas_scroller.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/section_designer.h"
#include "engine/drawobjects/factory.h"
#include "engine/drawobjects/field.h"
#include "engine/drawobjects/text.h"
#include "widgets_main.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace tessaly {
namespace {

constexpr QSize cell(72, 20);
constexpr int columns = 22;

/// Mostly fields and texts, as in a real report.
std::unique_ptr<tsRectangle> MakeObject(int index, int top)
{
    using enum DrawObjectType;
    constexpr std::array kinds{Field, Text, Field, Text, Field, Rectangle, Field, Line};
    const QPoint origin(index % columns * cell.width(), top + index / columns * cell.height());
    auto object = CreateTsDrawObject(kinds[static_cast<std::size_t>(index) % kinds.size()], origin, cell);
    if (auto* field = dynamic_cast<tsField*>(object.get()))
        field->Expression = QString("Total%1").arg(index);
    if (auto* text = dynamic_cast<tsText*>(object.get()))
        text->TextValue = QString("Item %1").arg(index);
    return object;
}

/// A designer window that has the grid and all of its objects in view.
struct CrowdedWindow {
    explicit CrowdedWindow(int objects)
    {
        frame.resize(1920, 1200);
        frame.show();
        report.Window()->StartNewReport({.createSection = [](ReportDocument& document) {
            return std::make_unique<tsSection>(document, SectionBandFlags::All);
        }});
        report.lGridOn = true;

        tsSection& section = *report.Section();
        section.nPaperWidth = 19;
        tsBand& body = *section.GetForegroundBandFromType(BandType::Body);
        body.nCanvasHeight = (objects / columns + 1) * cell.height();
        section.CalcBandPosition();
        for (int index = 0; index < objects; ++index)
            body.AddDrawObject(MakeObject(index, body.nCanvasTop));

        report.Window()->showMaximized();
        QCoreApplication::processEvents();
    }

    DesignCanvas& Canvas() { return report.Window()->Canvas(); }

    HostShellWindow frame;
    TsReport report{frame, {}};
};

void Repaint(benchmark::State& state)
{
    CrowdedWindow window(static_cast<int>(state.range(0)));
    state.SetLabel(
        QString("%1 x %2").arg(window.Canvas().width()).arg(window.Canvas().height()).toStdString());
    while (state.KeepRunning())
        window.Canvas().repaint();
}

/// One step down or up, as a click on an arrow of the bar makes it, until the screen shows it.
void Scroll(benchmark::State& state)
{
    CrowdedWindow window(static_cast<int>(state.range(0)));
    tsSection& section = *window.report.Section();
    section.GetForegroundBandFromType(BandType::Body)->nCanvasHeight += 2 * window.Canvas().height();
    section.CalcBandPosition();
    QCoreApplication::processEvents();
    QScrollBar& bar = window.Canvas().Scroller().VScrollBar();

    auto action = QAbstractSlider::SliderSingleStepAdd;
    while (state.KeepRunning()) {
        bar.triggerAction(action);
        QCoreApplication::processEvents();
        action = action == QAbstractSlider::SliderSingleStepAdd ? QAbstractSlider::SliderSingleStepSub
                                                                : QAbstractSlider::SliderSingleStepAdd;
    }
}

/// The worst change: all objects move, the undo snapshot is written and all is painted with its handles.
void NudgeAll(benchmark::State& state)
{
    CrowdedWindow window(static_cast<int>(state.range(0)));
    window.report.lSnapOn = false;
    window.Canvas().Current()->Menu_SelectAll();

    Qt::Key key = Qt::Key_Left;
    while (state.KeepRunning()) {
        QKeyEvent press(QEvent::KeyPress, key, {});
        QCoreApplication::sendEvent(&window.Canvas(), &press);
        QCoreApplication::processEvents();
        key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    }
}

BENCHMARK(Repaint)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Scroll)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(NudgeAll)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessaly

int main(int argc, char* argv[])
{
    return tessaly::bench::RunWidgetBenchmarks(argc, argv);
}
