// What draw objects cost: printing the fields of a six-column list, painting a crowded design canvas, reading
// rich text and a graph of many columns.

#include "api/startup.h"
#include "engine/drawobjects/field.h"
#include "engine/drawobjects/print_context.h"
#include "engine/drawobjects/rtf/rtf_document.h"
#include "engine/graphs/graph.h"
#include "engine/printing/gdi_object_cache.h"
#include "engine/printing/ptr_device.h"
#include "harness/rtf_sources.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/recorded_page.h"
#include "widgets_main.h"

#include <QPainter>
#include <benchmark/benchmark.h>

#include <vector>

namespace tessaly {
namespace {

constexpr int RowsPerPage = 55;
constexpr QSize CellSize(115, 20);

std::vector<tsField> MakeRow()
{
    std::vector<tsField> fields;
    const auto add = [&](const Value& value, const char* picture) {
        tsField& field =
            fields.emplace_back(QPoint(static_cast<int>(fields.size()) * CellSize.width(), 0), CellSize);
        field.Expression = "Bench.Amount";
        field.ExpBlk = [value] { return value; };
        field.Picture = picture;
        field.AutoSize();
        field.PrintInit();
    };
    add("A000054321", "");
    add("Depot 07        ", "");
    add("03/14/2024", "");
    add(42, "9999");
    add(37.25, "99,999.99");
    add(1564.5, "9,999,999.99");
    return fields;
}

/// The argument is the number of rows.
void PrintRows(benchmark::State& state)
{
    std::vector<tsField> fields = MakeRow();
    RecordedPage page;
    DeviceContext context(page);
    PtrDevice device;
    device.SetDeviceContext(&context);
    GDIObjectCache cache;

    while (state.KeepRunning()) {
        for (int row = 0; row < state.range(0); ++row) {
            if (row % RowsPerPage == 0) {
                context.Restart();
                cache = {};
            }
            const PrintContext output{device, cache, 0, row % RowsPerPage * CellSize.height()};
            for (tsField& field : fields) {
                if (field.Ok2Print())
                    field.Print(output);
            }
        }
    }
}

/// The argument is the number of fields, all of them in view.
void PaintFields(benchmark::State& state)
{
    constexpr int columns = 16;
    tsField field = MakeRow().front();
    QImage canvas(1920, 1280, QImage::Format_RGB32);
    QPainter painter(&canvas);
    DeviceContext context(painter);

    while (state.KeepRunning()) {
        for (int index = 0; index < state.range(0); ++index) {
            field.SetOrigin({index % columns * CellSize.width(), index / columns * CellSize.height()});
            field.Paint(context);
        }
    }
}

/// The argument is the number of fonts in the table; each is used once in the text. The time per font should
/// stay about the same as the table grows.
void ParseFontTable(benchmark::State& state)
{
    const auto fonts = static_cast<int>(state.range(0));
    const QString source = test::RtfUsingEachFontOnce(fonts);

    while (state.KeepRunning())
        benchmark::DoNotOptimize(ParseRtf(source));
    state.SetItemsProcessed(state.iterations() * fonts);
}

/// The argument is the number of columns that a graph is given and then lets go. The time per column should
/// stay about the same as their number grows.
void GraphColumns(benchmark::State& state)
{
    const auto columns = static_cast<int>(state.range(0));
    while (state.KeepRunning()) {
        tsGraph graph;
        for (int column = 0; column < columns; ++column)
            graph.AddColumn({"Amounts", {{"ORDERS.AMOUNT"}}});
    }
    state.SetItemsProcessed(state.iterations() * columns);
}

BENCHMARK(PrintRows)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintFields)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseFontTable)->Arg(15'000)->Arg(60'000)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphColumns)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessaly

int main(int argc, char* argv[])
{
    return tessaly::bench::RunWidgetBenchmarks(argc, argv);
}
