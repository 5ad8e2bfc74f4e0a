/*
 * Tells the user of a stored fault at most once a run, under the fault's own state, then restores
 * the outer one.
 */
#include "engine/datasources/refusal.h"

#include "engine/support/errors.h"

namespace tessaly {

bool Refusal::Refuses()
{
    if (message_.isEmpty())
        return false;
    if (!std::exchange(told_, true)) {
        const TextId outer = state_ ? SetTessalyState(state_) : TessalyState();
        ShowError(Error(message_), Suppression::NotOffered);
        SetTessalyState(outer);
    }
    return true;
}

} // namespace tessaly
