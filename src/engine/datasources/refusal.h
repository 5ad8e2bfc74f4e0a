#pragma once

#include "engine/support/text_id.h"

#include <QString>

#include <utility>

namespace tessaly {

/// A fault that keeps every run from starting, since it would not print the rows that were asked for: a
/// condition that does not compile, or an order that cannot be set.
class Refusal {
public:
    /// `told` is whether the user has just been shown what is wrong: then the next run does not tell it
    /// again. `state` names the operation that the message is told under, where it is not the one in force.
    void Set(QString message, bool told, TextId state = {})
    {
        message_ = std::move(message);
        told_ = told;
        toldForRun_ = false;
        state_ = state;
    }
    void Clear() { Set({}, false); }
    /// A new run tells of it again, unless the user was told since the last run was checked.
    void NewRun()
    {
        if (std::exchange(toldForRun_, false))
            told_ = false;
    }

    /// Whether the run must not start. Tells the user why, unless they were told since the last run.
    bool Refuses();

private:
    QString message_;
    bool told_ = false;
    bool toldForRun_ = false; ///< a run has been refused since the user was told
    TextId state_;
};

} // namespace tessaly
