// What a change costs in the designer, where each takes a snapshot of the whole report.

#include "api/tessaly.h"
#include "engine/drawobjects/field.h"
#include "widgets_main.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tessaly {
namespace {

/// The argument is the number of fields in the section.
void ChangeWithSnapshot(benchmark::State& state)
{
    HostShellWindow frame;
    TsReport report(frame, {});
    report.Window()->StartNewReport({.createSection = [](ReportDocument& document) {
        return std::make_unique<tsSection>(document, SectionBandFlags::All);
    }});
    tsBand& body = *report.Section()->GetForegroundBandFromType(BandType::Body);
    for (int index = 0; index < state.range(0); ++index) {
        auto field = std::make_unique<tsField>(QPoint(index % 600, body.nCanvasTop), QSize(80, 16));
        field->Expression = "ORDERS.AMOUNT * 2";
        body.AddDrawObject(std::move(field));
    }

    while (state.KeepRunning())
        report.SetRptUpdated(true);
}

BENCHMARK(ChangeWithSnapshot)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessaly

int main(int argc, char* argv[])
{
    return tessaly::bench::RunWidgetBenchmarks(argc, argv);
}
