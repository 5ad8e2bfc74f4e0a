#pragma once

#include "engine/support/text_id.h"

#include <QString>

#include <utility>

namespace tessaly {

/// A fault that keeps every run from starting, since it would not print the rows that were asked for: a
/// condition that does not compile, or an order that cannot be set.
class Refusal {
public:
    /// `told` is whether the user has just been shown what is wrong, which counts for the run that follows.
    /// `state` names the operation that the message is told under, where it is not the one in force.
    void Set(QString message, bool told, TextId state = {})
    {
        message_ = std::move(message);
        told_ = told;
        toldAsSet_ = told;
        state_ = state;
    }
    void Clear() { Set({}, false); }
    /// A new run tells of it again, unless the user was told as it was set. Whether an earlier run looked at
    /// it does not count, since another fault may have refused that run first.
    void NewRun()
    {
        if (!std::exchange(toldAsSet_, false))
            told_ = false;
    }

    /// Whether the run must not start. Tells the user why, once for each run.
    bool Refuses();

private:
    QString message_;
    bool told_ = false;
    bool toldAsSet_ = false; ///< and no run has begun since
    TextId state_;
};

} // namespace tessaly
