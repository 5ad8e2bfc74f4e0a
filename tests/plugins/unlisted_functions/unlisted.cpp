// A function library that registers a function but lists none.

#include "engine/expressions/function_table.h"
#include "platform/runtime/functions.h"

using namespace tessaly;

const char* const* tsFunctionList()
{
    RegisterFunction("Unlisted", 0, 0, [](Arguments) { return 1; });

    static const char* const signatures[] = {nullptr};
    return signatures;
}
