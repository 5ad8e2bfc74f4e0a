/*
 * Hands out TESSALY_VERSION through a function that needs no setup.
 */
#include "api/version.h"

namespace tessaly {

const char* Version()
{
    return TESSALY_VERSION;
}

} // namespace tessaly
