#pragma once

#include <QProcess>
#include <QStringList>

#include <functional>

namespace tessaly::test {

struct HostResult {
    int exitCode; ///< -1 when a signal ended the program.
    QString output;
    QString errors;
};

/// The sample host, started with the test's environment but without a display.
class HostProcess : public QProcess {
public:
    /// `prepare` runs in the new process before the program does, which is the host unless another is named.
    explicit HostProcess(const QStringList& arguments, const std::function<void()>& prepare = {},
                         const QString& program = {});

    HostResult Finish();
};

HostResult RunHost(const QStringList& arguments);

/// Another program, such as one that runs the host, in the same environment.
HostResult RunProgram(const QString& program, const QStringList& arguments);

/// The file of a sample such as "order-list".
QString SampleReport(const QString& name);
QString SampleData();

} // namespace tessaly::test
