// A function library that fails half-way through its entry.

#include "engine/expressions/function_table.h"
#include "platform/runtime/functions.h"

#include <stdexcept>

using namespace tessaly;

const char* const* tsFunctionList()
{
    RegisterFunction("HalfWay", 0, 0, [](Arguments) { return 1; });
    throw std::runtime_error("no licence");
}
