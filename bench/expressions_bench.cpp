// What one row of a report pays for its expressions. "allocations" counts the calls of malloc in each
// evaluation.

#include "api/startup.h"
#include "engine/expressions/evaluation.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

#include <cstddef>

namespace {

// Only ever grows; Measure takes differences of it.
std::size_t allocations = 0;

} // namespace

// Qt's texts come from malloc, so counting in operator new would miss them.
extern "C" void* __libc_malloc(std::size_t size); // NOLINT(bugprone-reserved-identifier)
// Defined in the program, this takes the place of the C library's malloc, also for the shared
// libraries and for the usual operator new. It must not allocate by itself, or it would call
// itself without end. Calls of calloc and realloc are not counted.
extern "C" void* malloc(std::size_t size) noexcept
{
    ++allocations;
    return __libc_malloc(size);
}

namespace tessaly {
namespace {

// The table is made at the first call, which comes from a benchmark and so after StartUp. The
// appended row stays the current one, and the compiled expressions read their fields from it.
const WorkArea& OneRow()
{
    static const WorkArea& table = []() -> WorkArea& {
        WorkArea& area = CreateTable("DBFCDX", QDir::temp().filePath("row.dbf"),
                                     {{"A", FieldType::Numeric, 6},
                                      {"B", FieldType::Numeric, 12, 2},
                                      {"NAME", FieldType::Character, 30},
                                      {"DUE", FieldType::Date, 8}});
        area.Append();
        area.FieldPut("A", 12);
        area.FieldPut("B", 1234.56);
        area.FieldPut("NAME", "Ann Smith");
        area.FieldPut("DUE", Date(2024, 3, 5));
        return area;
    }();
    return table;
}

template <class Operation>
void Measure(benchmark::State& state, Operation operation)
{
    std::size_t count = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Taken right around the operation, so that allocations of the benchmark library stay out
        // of the count.
        const std::size_t before = allocations;
        benchmark::DoNotOptimize(operation());
        count += allocations - before;
    }
    // The library divides by the iterations: 3000 calls in 1000 iterations show as 3.
    state.counters["allocations"] = {static_cast<double>(count), benchmark::Counter::kAvgIterations};
}

void Evaluate(benchmark::State& state, const QString& expression)
{
    const Block block = OneRow().Compile(expression);
    block(); // A failing expression must end the program, not be measured.
    Measure(state, [&] { return ExecuteCodeBlock(block); });
}

void Format(benchmark::State& state, const QString& expression, const QString& picture)
{
    const Block block = OneRow().Compile(expression);
    Measure(state, [&] { return ExecuteTransformCodeBlock(block, picture).value(); });
}

BENCHMARK_CAPTURE(Evaluate, Field, "b");
// With a = 12 the condition holds, so the product is computed: 12 * 1234.56 = 14814.72.
BENCHMARK_CAPTURE(Evaluate, Choice, "iif(a > 0, a * b, 0)");
BENCHMARK_CAPTURE(Evaluate, Filter, "name = 'Ann' .and. Year(due) >= 2020");
// The key has 30 + 8 + 6 = 44 characters.
BENCHMARK_CAPTURE(Evaluate, IndexKey, "Upper(name) + DToS(due) + Str(a, 6)");
BENCHMARK_CAPTURE(Format, Amount, "b", "9,999,999.99");
// 1234.56 / 7 is 176.3657..., so the picture has decimals to cut.
BENCHMARK_CAPTURE(Format, Quotient, "b / 7", "@Z 9,999,999.99");
BENCHMARK_CAPTURE(Format, Date, "due", "@D");
BENCHMARK_CAPTURE(Format, Text, "name", "");

} // namespace
} // namespace tessaly

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    tessaly::StartUp();
    benchmark::RunSpecifiedBenchmarks();
}
