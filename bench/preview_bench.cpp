// How long a user waits for a page of a long list, painting included, and what exporting the list takes.
// It runs without a display unless QT_QPA_PLATFORM says otherwise.

#include "api/tessaly.h"
#include "report_data.h"
#include "widgets_main.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace tessaly::bench {
namespace {

constexpr int rows = 100'000;

/// The list, open in a preview that shows its first page.
class OpenPreview {
public:
    explicit OpenPreview(ZoomStep zoom) : report_(&owner_, ReportFile("list"), DataFolder(rows))
    {
        report_.PrintPreview({}, {.modal = false, .zoom = zoom});
        while (report_.PrinterDevice().IsBusy() && !report_.PrinterDevice().MetaHandle())
            QCoreApplication::processEvents();
        Paint();
    }

    void Press(const char* button)
    {
        owner_.findChild<QPushButton*>(button)->click();
        Paint();
    }

    int Page() const { return report_.PrinterDevice().CurrentPageNumber(); }

private:
    static void Paint() { QCoreApplication::processEvents(); }

    QWidget owner_;
    TsReport report_;
};

void FirstPage(benchmark::State& state)
{
    for (auto _ : state)
        OpenPreview preview(ZoomStep::WholePage);
}

void NextPage(benchmark::State& state, ZoomStep zoom)
{
    OpenPreview preview(zoom);
    for (auto _ : state)
        preview.Press("NextPageBtn");
    state.counters["page"] = preview.Page();
}

void LastPage(benchmark::State& state)
{
    for (auto _ : state) {
        OpenPreview preview(ZoomStep::WholePage);
        preview.Press("LastPageBtn");
        state.counters["page"] = preview.Page();
    }
}

void Export(benchmark::State& state, const char* type)
{
    Prompts unattended;
    const ScopedPrompts inForce(unattended);
    const QTemporaryDir folder;
    for (auto _ : state) {
        TsReport report(nullptr, ReportFile("list"), DataFolder(rows));
        report.PrintExport({.target = QString(type), .fileName = folder.filePath("list")});
        if (report.PrinterDevice().LastOutcome() != RunOutcome::Delivered)
            state.SkipWithError("The export failed.");
    }
}

// The very first run also loads the fonts, as a user's does.
BENCHMARK(FirstPage)->Name("FirstPage/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NextPage, wholePage, ZoomStep::WholePage)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NextPage, fullSize, ZoomStep::FullSize)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(LastPage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, pdf, "PDF")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, html, "HTML")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessaly::bench

int main(int argc, char* argv[])
{
    return tessaly::bench::RunWidgetBenchmarks(argc, argv,
                                               [] { tessaly::bench::DataFolder(tessaly::bench::rows); });
}
