#include "api/startup.h"

#include "engine/support/language.h"

#include <utility>

namespace tessaly {

void StartUp()
{
    static bool started = false;
    if (std::exchange(started, true))
        return;

    _LoadTsLanguageDLL();
}

} // namespace tessaly
