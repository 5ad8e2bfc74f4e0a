// From a DBF table to a PDF, as a whole process of the sample host, beside a bare loop that draws the same
// cells with one drawText call each. The argument is the number of rows.

#include "platform/os/paths.h"
#include "report_data.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace tessaly::bench {
namespace {

using Cells = std::array<QString, 6>;

std::vector<Cells> FormatRows(int count)
{
    std::vector<Cells> rows;
    for (int number = 1; number <= count; ++number) {
        const Booking row = MakeBooking(number);
        rows.push_back(
            {row.code, row.depot,
             QString::asprintf("%02d/%02d/%d", row.booked.Month(), row.booked.Day(), row.booked.Year()),
             QString::number(row.quantity), QString::number(row.price, 'f', 2),
             QString::number(row.amount, 'f', 2)});
    }
    return rows;
}

/// Only draws: unlike the host, it is timed without starting up, reading a table or formatting a value.
void BareLoop(benchmark::State& state)
{
    constexpr int rowsPerPage = 55;
    constexpr int rowHeight = 17;
    constexpr int columnWidth = 115;

    const std::vector<Cells> rows = FormatRows(static_cast<int>(state.range()));
    const QTemporaryDir folder;
    for ([[maybe_unused]] auto iteration : state) {
        QPdfWriter writer(folder.filePath("bare.pdf"));
        writer.setResolution(96);
        QPainter painter(&writer);
        painter.setFont(QFont("Arial", 10));
        int line = 0;
        for (const Cells& row : rows) {
            if (++line > rowsPerPage) {
                writer.newPage();
                line = 1;
            }
            for (int left = 0; const QString& cell : row) {
                painter.drawText(left, line * rowHeight, cell);
                left += columnWidth;
            }
        }
    }
}

void PrintFrom(benchmark::State& state, const QString& report, const QString& data)
{
    const QTemporaryDir folder;

    // A child inherits its parent's peak memory, so the host is started by the small program "time".
    QFile peak(folder.filePath("peak"));
    for ([[maybe_unused]] auto iteration : state) {
        if (QProcess::execute("time", {"--format=%M", "--output=" + peak.fileName(),
                                       ProgramDirectory() + "tessaly", "print", report, "--data", data,
                                       "--output", folder.filePath("report.pdf")}) != 0)
            return state.SkipWithError("the report was not printed");
    }
    if (peak.open(QIODevice::ReadOnly))
        state.counters["peak_MiB"] = peak.readAll().trimmed().toDouble() / 1024;
}

void Print(benchmark::State& state, const char* report)
{
    PrintFrom(state, ReportFile(report), DataFolder(static_cast<int>(state.range())));
}

/// Customers and their orders, sorted apart from the tables: memory must not grow with the orders.
void SalesByRegion(benchmark::State& state)
{
    PrintFrom(state, SampleFile("sales-by-region"), SalesFolder(static_cast<int>(state.range())));
}

void WallClock(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BareLoop)->Arg(100'000)->Apply(WallClock);
BENCHMARK_CAPTURE(Print, list, "list")->Arg(100)->Arg(100'000)->Arg(1'000'000)->Apply(WallClock);
BENCHMARK_CAPTURE(Print, grouped, "grouped")->Arg(100'000)->Apply(WallClock);
BENCHMARK_CAPTURE(Print, crosstab, "crosstab")->Arg(100'000)->Apply(WallClock);
BENCHMARK(SalesByRegion)->Arg(100'000)->Arg(1'000'000)->Apply(WallClock);
// A page header whose condition takes long, above rows that fit and rows that have room on no page, in one
// column and in four columns down; each prints 200 pages.
BENCHMARK_CAPTURE(Print, slow_head, "slow-head")->Arg(11'000)->Apply(WallClock);
BENCHMARK_CAPTURE(Print, slow_head_tall, "slow-head-tall")->Arg(200)->Apply(WallClock);
BENCHMARK_CAPTURE(Print, slow_head_columns, "slow-head-columns")->Arg(800)->Apply(WallClock);

} // namespace
} // namespace tessaly::bench

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
