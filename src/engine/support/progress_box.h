#pragma once

#include <QString>

#include <functional>

namespace tessaly {

/// The window of a print, preview or export run, as the run sees it.
class RunWindow {
public:
    /// Page numbers that stand for an activity.
    enum Activity : int { CountingPages = -1, Preparing = -2 };

    virtual ~RunWindow() = default;

    /// Lets pending events through, and answers whether the user wants the run to stop.
    virtual bool Quit() { return false; }
    /// Shows the page that is being produced, or an `Activity`.
    virtual void SetPageNo(int /*page*/) {}
    /// An error is about to be shown.
    virtual void ForceStable() {}
};

/// The box that stands while a report is printed or exported. As it is here, it shows nothing and is never
/// cancelled.
class ProgressBox : public RunWindow {
public:
    /// Shows the box, calls `run` once, and takes the box away when that has returned.
    virtual void Show(const std::function<void()>& run) { run(); }
    /// Makes way for a message.
    virtual void Hide() {}
    /// The pages have been counted.
    virtual void SetRange(int /*pageTotal*/) {}
    /// Fills the line that is left free for the host.
    virtual void SetUserText(const QString& /*text*/) {}
};

} // namespace tessaly
