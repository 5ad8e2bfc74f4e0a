// The lookups in the settings file that one print of a report makes, with a settings file of as many
// kilobytes as the argument, written long ago or just now.

#include "engine/support/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace tessaly::bench {
namespace {

constexpr int lookupsInAPrint = 28;

void Lookups(benchmark::State& state, bool old)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("DADOV.INI");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return state.SkipWithError("no settings file");
    file.write(QByteArray("; a remark that fills the file\n").repeated(state.range() * 1024 / 31));
    file.write("[Environment]\nUnitofMeasure=CM\n[Engine]\nYield=100\n");
    file.close();
    if (old) {
        const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
        utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
    }
    SetWorkingDirectory(folder.path());
    for ([[maybe_unused]] auto iteration : state) {
        for (int lookup = 0; lookup < lookupsInAPrint; ++lookup)
            benchmark::DoNotOptimize(Settings().GetInt("Engine", "Yield"));
    }
    SetWorkingDirectory({});
}

void Settled(benchmark::State& state)
{
    Lookups(state, true);
}

void JustWritten(benchmark::State& state)
{
    Lookups(state, false);
}

BENCHMARK(Settled)->Arg(10)->Arg(1024)->Arg(3 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(JustWritten)->Arg(10)->Arg(1024)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessaly::bench

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
