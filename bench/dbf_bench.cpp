/*
 * Times reading, sorting and filtering DBF tables of 100,000 and 1,000,000 rows. OrdersFile writes
 * one table per size into a scratch folder, and the benchmarks share it, so their figures concern
 * the same data. Walk, Sort, WalkSorted and WalkStored use a work area directly, while Section
 * goes through a report's data source. Tables are opened before the timed loops, and Report ends
 * each benchmark with its memory and row rate.
 */
#include "api/startup.h"
#include "engine/datasources/data_source.h"
#include "engine/expressions/evaluation.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "harness/dbf_writer.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <random>

namespace tessaly {
namespace {

QString ScratchPath(const QString& name)
{
    // Made at the first call and removed with its contents at normal exit, so files outlast the
    // single benchmark that wrote them.
    static const QTemporaryDir directory;
    return directory.filePath(name);
}

/// A table of as many rows as the benchmark's argument, in no order.
QString OrdersFile(const benchmark::State& state)
{
    // The row count is part of the name, since both sizes live in the same folder.
    const QString path = ScratchPath(QString("orders%1.dbf").arg(state.range()));
    if (!QFile::exists(path)) {
        test::DbfWriter writer(
            path, "DBFCDX", test::Structure("ID N 8, CUSTOMER C 30, AMOUNT N 10 2, SHIPPED D, REMARK C 40"));
        // The fixed seed gives the same rows in each process. The braces below evaluate left to
        // right, so the customer takes its random number before the amount does. Amounts run from
        // -5000.00 to 14999.99.
        std::mt19937 random(1);
        for (int row = 1; row <= state.range(); ++row)
            writer.Add({row, QString("Customer %1").arg(random() % 50000),
                        static_cast<double>(random() % 2000000) / 100 - 5000,
                        Date(2020, 1, 1).AddDays(row % 1500)});
        writer.Finish();
    }
    return path;
}

WorkArea& OpenOrders(const benchmark::State& state)
{
    return OpenTable("DBFCDX", OrdersFile(state), "ORDERS", 1);
}

void ReadAmounts(WorkArea& area)
{
    // The position is looked up once, so the loop pays only for moving and reading.
    const int amount = area.FieldPos("AMOUNT");
    for (area.GoTop(); !area.EoF(); area.Skip())
        benchmark::DoNotOptimize(area.FieldGet(amount));
}

void Report(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB. It is the peak of the whole process so far, so it includes the
    // benchmarks that ran before this one.
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.SetItemsProcessed(state.iterations() * state.range());
}

void Walk(benchmark::State& state)
{
    WorkArea& area = OpenOrders(state);
    for ([[maybe_unused]] auto iteration : state)
        ReadAmounts(area);
    Report(state);
}

void Sort(benchmark::State& state, const char* key)
{
    WorkArea& area = OpenOrders(state);
    // Each pass builds the order anew under the same name and path.
    for ([[maybe_unused]] auto iteration : state)
        area.CreateOrder("SORT", ScratchPath("sort"), key);
    Report(state);
}

void WalkSorted(benchmark::State& state)
{
    WorkArea& area = OpenOrders(state);
    // Built before the loop, so only the walk through the order is timed.
    area.CreateOrder("SORT", ScratchPath("sort"), "AMOUNT");
    for ([[maybe_unused]] auto iteration : state)
        ReadAmounts(area);
    Report(state);
}

/// Walks an index file of the driver's kind over the amounts, as a user's index is read.
void WalkStored(benchmark::State& state, const char* driver, const char* extension)
{
    const QString index = ScratchPath(QString("amount%1.%2").arg(state.range()).arg(extension));
    // The library may call this function several times to settle the number of iterations; the
    // index is built only the first time.
    if (!QFile::exists(index))
        test::MakeIndex(index, driver, OrdersFile(state), {{"AMOUNT", "AMOUNT"}});
    WorkArea& area = OpenTable(driver, OrdersFile(state), "ORDERS", 1);
    area.AddIndex(index);
    for ([[maybe_unused]] auto iteration : state)
        ReadAmounts(area);
    Report(state);
}

/// All that a run asks of a section's data source: prepare it, walk it, and read a field in each row.
void Section(benchmark::State& state, const char* sort, const char* filter, bool optimize)
{
    ReportDocument report;
    tsSection& section = report.AppendSection(std::make_unique<tsSection>(report, SectionBandFlags::All));
    section.SetDataSource(std::make_unique<tsDataSource>(section, report));
    tsDataSource& source = *section.DataSource();
    source.SetPrimary(std::make_unique<tsRDDTable>(&source, "DBFCDX", OrdersFile(state)));
    // The sort, filter and field expressions call the table by this name.
    source.oPrimary->cAbsName = "Orders";
    source.lOptimizeSort = source.lOptimizeFilter = optimize;
    source.Connect2Source({});
    source.SetSortOrder(sort, false);
    source.SetFilterExpression(filter);

    const Block amount = section.ExpBlk("Orders.Amount");
    for ([[maybe_unused]] auto iteration : state) {
        // PrepareData is inside the loop, so whatever it does for the sort and the filter counts
        // in each pass.
        for (source.PrepareData(false); !source.lEOF; source.SkipNext())
            benchmark::DoNotOptimize(ExecuteCodeBlock(amount));
    }
    // The rate is per row of the table, including rows that the filter drops.
    Report(state);
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Walk)->Apply(Sizes);
BENCHMARK(WalkSorted)->Apply(Sizes);
BENCHMARK_CAPTURE(WalkStored, ntx, "DBFNTX", "ntx")->Apply(Sizes);
BENCHMARK_CAPTURE(WalkStored, cdx, "DBFCDX", "cdx")->Apply(Sizes);
BENCHMARK_CAPTURE(Sort, number, "AMOUNT")->Apply(Sizes);
BENCHMARK_CAPTURE(Sort, compound, "Upper(CUSTOMER) + Descend(DToS(SHIPPED))")->Apply(Sizes);
BENCHMARK_CAPTURE(Section, plain, "", "", true)->Apply(Sizes);
// About three quarters of the amounts are above 0, so most rows pass.
BENCHMARK_CAPTURE(Section, filtered, "", "Orders.Amount > 0", false)->Apply(Sizes);
// The same sort as the next one; only the optimize flag differs.
BENCHMARK_CAPTURE(Section, indexSort, "Orders.Customer, Orders.Amount DESC", "", true)->Apply(Sizes);
BENCHMARK_CAPTURE(Section, foreignSort, "Orders.Customer, Orders.Amount DESC", "", false)->Apply(Sizes);

} // namespace
} // namespace tessaly

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    tessaly::StartUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
