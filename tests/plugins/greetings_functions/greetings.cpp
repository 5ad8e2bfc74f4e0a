// A function library as a third party would write it.

#include "engine/expressions/function_table.h"
#include "platform/runtime/functions.h"

using namespace tessaly;

const char* const* tsFunctionList()
{
    RegisterFunction("Greet", 1, 1, [](Arguments a) { return QString("Hello, " + a[0].AsText()); });
    RegisterFunction("Upper", 1, 1, [](Arguments) { return "not the built-in one"; });

    static const char* const signatures[] = {"Greet(c)", "Upper(c)", nullptr};
    return signatures;
}
