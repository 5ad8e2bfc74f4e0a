#include "termination.h"

#include "api/tessaly.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>

namespace tessaly::host {
namespace {

int wakeUp = -1;
volatile std::sig_atomic_t received = 0;

void PassToEventLoop(int signal)
{
    received = signal;
    eventfd_write(wakeUp, 1);
}

} // namespace

void CleanUpOnTermination()
{
    wakeUp = eventfd(0, EFD_CLOEXEC);
    if (wakeUp < 0)
        return;
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        TempKiller();
        std::raise(received);
    });

    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        if (action.sa_handler == SIG_IGN)
            continue; // as under nohup
        action.sa_handler = PassToEventLoop;
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

} // namespace tessaly::host
