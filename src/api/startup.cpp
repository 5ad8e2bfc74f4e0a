#include "api/startup.h"

#include "engine/expressions/function_table.h"
#include "engine/expressions/report_functions.h"
#include "engine/support/language.h"
#include "ui/prompts/dialog_prompts.h"
#include "platform/runtime/functions.h"

#include <utility>

namespace tessaly {

void StartUp()
{
    static bool started = false;
    if (std::exchange(started, true))
        return;

    RegisterPrompts();
    _LoadTsLanguageDLL();
    RegisterStandardFunctions();
    RegisterReportFunctions();

    // Last, so that no library can take the name of a built-in function.
    InittsFunctionLibraries();
}

} // namespace tessaly
