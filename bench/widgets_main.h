#pragma once

#include "api/startup.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>

namespace tessaly::bench {

/// The body of `main` for benchmarks that need widgets: without a display unless QT_QPA_PLATFORM names one,
/// and with the library started, so that its start-up is not measured. `prepare` runs just before them.
inline int RunWidgetBenchmarks(int argc, char* argv[], const std::function<void()>& prepare = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    StartUp();
    if (prepare)
        prepare();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

} // namespace tessaly::bench
