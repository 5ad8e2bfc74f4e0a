#include "engine/datasources/refusal.h"

#include "engine/support/errors.h"

namespace tessaly {

bool Refusal::Refuses()
{
    if (message_.isEmpty())
        return false;
    if (!std::exchange(told_, true))
        ShowError(Error(message_), Suppression::NotOffered);
    return true;
}

} // namespace tessaly
