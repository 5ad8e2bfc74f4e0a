#include "termination.h"

#include "api/tessaly.h"

#include <csignal>

namespace tessaly::host {
namespace {

volatile std::sig_atomic_t cancellable = 0;
volatile std::sig_atomic_t cancelRequested = 0;

void OnSignal(int signal)
{
    if (cancellable && !cancelRequested) {
        cancelRequested = 1;
        return;
    }
    TempKillerNow();
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigaction(signal, &usual, nullptr);
    // Delivered as soon as this handler returns, so that the program ends as the signal would have ended it.
    std::raise(signal);
}

} // namespace

void CleanUpOnTermination()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        if (action.sa_handler == SIG_IGN)
            continue; // as under nohup
        action.sa_handler = OnSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

// A wait for the database inside a run ends before the run does.
CancelOnSignal::CancelOnSignal() : outer_(cancellable)
{
    cancellable = 1;
}

CancelOnSignal::~CancelOnSignal()
{
    cancellable = outer_;
}

bool CancelRequested()
{
    return cancelRequested;
}

} // namespace tessaly::host
