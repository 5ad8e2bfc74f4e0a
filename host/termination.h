#pragma once

namespace tessaly::host {

/// Makes Ctrl+C, a closed terminal and a request to terminate end the program at once, taking its temporary
/// files with it, whatever it is doing. Only while a `CancelOnSignal` lives does the first of them ask the
/// run to stop instead; a second one still ends the program, and so does the first when the run has not
/// ended two seconds later, as when it waits to write to a pipe that nobody reads.
void CleanUpOnTermination();

/// Marks the time in which a run looks at `CancelRequested` often enough to stop by itself.
class CancelOnSignal {
public:
    CancelOnSignal();
    CancelOnSignal(const CancelOnSignal&) = delete;
    CancelOnSignal& operator=(const CancelOnSignal&) = delete;
    ~CancelOnSignal();

private:
    int outer_;
};

/// Whether a signal has asked the run to stop.
bool CancelRequested();

} // namespace tessaly::host
