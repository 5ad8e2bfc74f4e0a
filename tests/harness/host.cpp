/*
 * Starts programs with the variables that lead to a display removed, waits for them to end and
 * collects their exit code and output.
 */
#include "harness/host.h"

#include "harness/locations.h"

#include <gtest/gtest.h>

namespace tessaly::test {

HostProcess::HostProcess(const QStringList& arguments, const std::function<void()>& prepare,
                         const QString& program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    setProcessEnvironment(environment);
    // Runs between fork and exec, so it should make only calls that are allowed there. It must be
    // set before `start`.
    if (prepare)
        setChildProcessModifier(prepare);
    start(program.isEmpty() ? BuildPath("bin/tessaly") : program, arguments);
    EXPECT_TRUE(waitForStarted());
}

HostResult HostProcess::Finish()
{
    // Waits without limit, so a program that never ends holds up the test.
    waitForFinished(-1);
    return {exitStatus() == NormalExit ? exitCode() : -1, QString::fromUtf8(readAllStandardOutput()),
            QString::fromUtf8(readAllStandardError())};
}

HostResult RunHost(const QStringList& arguments)
{
    return HostProcess(arguments).Finish();
}

HostResult RunProgram(const QString& program, const QStringList& arguments)
{
    return HostProcess(arguments, {}, program).Finish();
}

QString SampleReport(const QString& name)
{
    return SourcePath("samples/" + name + ".rpt");
}

QString SampleData()
{
    return SourcePath("samples/data");
}

} // namespace tessaly::test
