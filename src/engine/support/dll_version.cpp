/*
 * Asks an already loaded module for its version through its `DllGetVersion` entry and keeps the
 * numbers.
 */
#include "engine/support/dll_version.h"

#include "platform/os/module.h"

namespace tessaly {

void WinDLLVersion::SetDLL(const QString& moduleName)
{
    cDllName = moduleName;
    const Module module = Module::FindLoaded(moduleName);
    const auto getVersion = module.Entry<int(DllVersionInfo*)>("DllGetVersion");
    DllVersionInfo info;
    // In a new object the numbers are then still 0, so `IsWinNT` answers false.
    if (!getVersion || getVersion(&info) != 0)
        return;
    MajorVersion = info.majorVersion;
    MinorVersion = info.minorVersion;
    Build = info.build;
    PlatformID = info.platform;
}

bool WinDLLVersion::IsWinNT() const
{
    constexpr std::uint32_t ntPlatform = 2;
    return PlatformID == ntPlatform;
}

} // namespace tessaly
