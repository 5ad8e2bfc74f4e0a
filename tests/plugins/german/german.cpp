// A language module of one text, which also tells its version.

#include "engine/support/dll_version.h"
#include "engine/support/texts/common.h"

extern "C" void TSVERSION26() {}

extern "C" const char* tsLoadString(int number)
{
    return number == tessaly::Text::Close ? "Schließen" : nullptr;
}

extern "C" int DllGetVersion(tessaly::DllVersionInfo* info)
{
    if (info->size != 20)
        return 1;
    *info = {.majorVersion = 2, .minorVersion = 6, .build = 17, .platform = 2};
    return 0;
}
