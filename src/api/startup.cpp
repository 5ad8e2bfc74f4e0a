#include "api/startup.h"

#include <utility>

namespace tessaly {

void StartUp()
{
    static bool started = false;
    if (std::exchange(started, true))
        return;
}

} // namespace tessaly
