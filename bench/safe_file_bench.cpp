// One save of a small file into a folder that holds as many other files as the argument, as a host does
// that writes all its exports into one folder.

#include "platform/os/safe_file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace tessaly::bench {
namespace {

void SaveBeside(benchmark::State& state)
{
    const QTemporaryDir folder;
    for (int other = 0; other < state.range(); ++other) {
        const QByteArray name = QFile::encodeName(folder.filePath(QString("export-%1.pdf").arg(other)));
        const int file = open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (file < 0)
            return state.SkipWithError("no room for the other files");
        close(file);
    }
    const QString path = folder.filePath("report.pdf");
    for ([[maybe_unused]] auto iteration : state) {
        if (!ReplaceFile(path, "%PDF-1.4 and a little more"))
            return state.SkipWithError("the save failed");
    }
}

BENCHMARK(SaveBeside)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tessaly::bench

BENCHMARK_MAIN();
