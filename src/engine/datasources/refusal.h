#pragma once

#include <QString>

#include <utility>

namespace tessaly {

/// A fault that keeps every run from starting, since it would not print the rows that were asked for: a
/// condition that does not compile, or an order that cannot be set.
class Refusal {
public:
    /// `told` is whether the user has just been shown what is wrong.
    void Set(QString message, bool told)
    {
        message_ = std::move(message);
        told_ = told;
    }
    void Clear() { Set({}, false); }
    /// A new run tells of it again.
    void NewRun() { told_ = false; }

    /// Whether the run must not start. Tells the user why, unless they were told since the run began.
    bool Refuses();

private:
    QString message_;
    bool told_ = false;
};

} // namespace tessaly
