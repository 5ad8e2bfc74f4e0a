#include "api/startup.h"

#include "engine/support/language.h"
#include "ui/prompts/dialog_prompts.h"

#include <utility>

namespace tessaly {

void StartUp()
{
    static bool started = false;
    if (std::exchange(started, true))
        return;

    RegisterPrompts();
    _LoadTsLanguageDLL();
}

} // namespace tessaly
