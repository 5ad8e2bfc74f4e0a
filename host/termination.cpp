#include "termination.h"

#include "api/tessaly.h"

#include <csignal>

#include <unistd.h>

namespace tessaly::host {
namespace {

volatile std::sig_atomic_t cancellable = 0;
volatile std::sig_atomic_t cancelRequested = 0;
volatile std::sig_atomic_t pending = 0;

/// How long a cancelled run has to end by itself, in seconds. One that waits for a write that nobody takes
/// would never see that it has been cancelled.
constexpr unsigned graceSeconds = 2;

void End(int signal);

void OnGraceOver(int)
{
    End(pending);
}

void OnSignal(int signal)
{
    if (cancellable && !cancelRequested) {
        cancelRequested = 1;
        pending = signal;
        // Only now: an alarm that nobody asked for ends the program as it usually would.
        struct sigaction grace {};
        grace.sa_handler = OnGraceOver;
        grace.sa_flags = SA_RESTART;
        sigemptyset(&grace.sa_mask);
        sigaction(SIGALRM, &grace, nullptr);
        alarm(graceSeconds);
        return;
    }
    End(signal);
}

void End(int signal)
{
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
    // The run has ended by itself.
    if (!cancellable)
        alarm(0);
}

bool CancelRequested()
{
    return cancelRequested;
}

} // namespace tessaly::host
