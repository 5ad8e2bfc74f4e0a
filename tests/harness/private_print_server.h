#pragma once

#include "harness/scratch.h"

#include <QProcess>
#include <QSize>
#include <QString>

#include <vector>

namespace tessaly::test {

/// A real CUPS server of the test's own. While it lives, it is the server of this process and of those that
/// the test starts. Its queues take jobs and never print them.
class PrivatePrintServer {
public:
    struct Job {
        QString name;
        QSize paper; ///< In hundredths of a millimetre.
        QString bin;
        QString sides;
        int copies = 0;
        QString document; ///< The path of the PDF that was sent.
    };

    /// A queue that holds this many jobs refuses the next.
    static constexpr int jobsPerQueue = 5;

    PrivatePrintServer();
    ~PrivatePrintServer();

    /// A printer as in tests/data/printers/office.ppd: A4 (its default), Letter and a label; several bins.
    void AddQueue(const QString& name);
    void MakeDefault(const QString& name);
    void RemoveQueue(const QString& name);

    /// The jobs that wait in the queue, oldest first.
    std::vector<Job> Jobs(const QString& queue) const;

private:
    ScratchDirectory directory_;
    QByteArray outerServer_;
    QProcess daemon_;
};

} // namespace tessaly::test
