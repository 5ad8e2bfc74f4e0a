// What it costs to record a six-column list and write it as a PDF, beside a bare loop of drawText calls.
// The argument is the number of rows.

#include "engine/drawobjects/text/draw_text.h"
#include "engine/printing/gdi_object_cache.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/pdf_writer.h"
#include "platform/graphics/recorded_page.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>

namespace tessaly {
namespace {

// A full page takes 55 * 17 = 935 units in height and 6 * 115 = 690 in width.
constexpr int RowsPerPage = 55;
constexpr int RowHeight = 17;
constexpr int ColumnWidth = 115;

using Row = std::array<QString, 6>;

/// One page's worth, so that making the cells is not what is measured.
std::vector<Row> MakeRows()
{
    std::vector<Row> rows;
    for (int i = 1; i <= RowsPerPage; ++i) {
        // Row 1 has quantity 18, price 1.37 and amount 24.66. Months stay within 1 to 12 and days
        // within 1 to 28, so each date exists.
        const int quantity = 17 * i % 50 + 1;
        const double price = (37 * i % 9900 + 100) / 100.0;
        rows.push_back(
            {QString::asprintf("A%09d", 54321 + i), QString::asprintf("Depot %02d", 7 * i % 40 + 1),
             QString::asprintf("%02d/%02d/2024", i % 12 + 1, i % 28 + 1), QString::number(quantity),
             QString::number(price, 'f', 2), QString::number(quantity * price, 'f', 2)});
    }
    return rows;
}

void RecordPage(DeviceContext& context, const std::vector<Row>& rows)
{
    context.Restart();
    // Each page starts with an empty cache, so the cost of filling it is part of every page.
    GDIObjectCache cache;
    const Font font{"Arial", 13};
    int top = 0;
    for (const Row& row : rows) {
        int left = 0;
        for (const QString& cell : row) {
            // The columns at 0, 115 and 230 hold texts; those from 345 on hold numbers and are
            // aligned right.
            const PlainTextFormat format(font, Colors::Black,
                                         left < 3 * ColumnWidth ? 0 : ParaAlignment::Right);
            // The cell ends 6 units before the next column, which keeps a right-aligned number off
            // its neighbour: the first runs from 0 to 109.
            DrawTextRecord record{cell,     1,     left, top, left + ColumnWidth - 6, top + RowHeight,
                                  &context, &cache};
            // Must come before the drawing call, which gets only the record.
            format.Attach(record);
            tsDrawText(record);
            left += ColumnWidth;
        }
        top += RowHeight;
    }
}

void Report(benchmark::State& state, const QFile& file)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // KiB on Linux, turned into MiB. The peak belongs to the whole process, so earlier benchmarks
    // count in it.
    state.counters["peak MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["file MiB"] = static_cast<double>(file.size()) / (1 << 20);
}

void LayOutAndRecord(benchmark::State& state)
{
    const std::vector<Row> rows = MakeRows();
    RecordedPage page;
    DeviceContext context(page);
    while (state.KeepRunning()) {
        // Pages are always full: 100,000 rows make 1819 pages, or 100,045 rows drawn.
        for (qint64 row = 0; row < state.range(0); row += RowsPerPage)
            RecordPage(context, rows);
    }
}

void RecordAndWritePdf(benchmark::State& state)
{
    const std::vector<Row> rows = MakeRows();
    RecordedPage page{{.marginInches = {0.5, 0.5}}};
    DeviceContext context(page);
    QTemporaryFile file;
    // A QTemporaryFile has no name until it is opened, so open() has to precede fileName().
    while (state.KeepRunning() && file.open()) {
        PdfWriter writer(file.fileName());
        for (qint64 row = 0; row < state.range(0); row += RowsPerPage) {
            RecordPage(context, rows);
            // The one page object is used again for each page, so it must be added before the next
            // RecordPage restarts it.
            writer.AddPage(page);
        }
        writer.Finish();
    }
    Report(state, file);
}

void BareDrawText(benchmark::State& state)
{
    const std::vector<Row> rows = MakeRows();
    QTemporaryFile file;
    while (state.KeepRunning() && file.open()) {
        QPdfWriter writer(file.fileName());
        writer.setResolution(96);
        // Declared after the writer and so destroyed first, which completes the PDF while its
        // device still exists.
        QPainter painter(&writer);
        // At 96 units to the inch, 10 points are about 13.3 units.
        painter.setFont(QFont("Arial", 10));
        for (qint64 row = 0; row < state.range(0); ++row) {
            const int line = static_cast<int>(row % RowsPerPage);
            // The writer begins with a page of its own; a newPage at row 0 would leave that one
            // blank.
            if (row > 0 && line == 0)
                writer.newPage();
            // Starts one column too far left because the loop adds the width before it draws,
            // giving 0, 115 and so on up to 575. The y value is the baseline, hence line + 1.
            int left = -ColumnWidth;
            for (const QString& cell : rows[static_cast<std::size_t>(line)])
                painter.drawText(left += ColumnWidth, (line + 1) * RowHeight, cell);
        }
    }
    Report(state, file);
}

BENCHMARK(LayOutAndRecord)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordAndWritePdf)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareDrawText)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessaly

int main(int argc, char* argv[])
{
    // Qt reads this when the application object is constructed, so it must be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
