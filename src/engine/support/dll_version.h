#pragma once

#include <QString>

#include <cstdint>

namespace tessaly {

/// What a module's entry `int DllGetVersion(DllVersionInfo*)` fills in. The entry answers 0 for success.
struct DllVersionInfo {
    std::uint32_t size = sizeof(DllVersionInfo);
    std::uint32_t majorVersion = 0;
    std::uint32_t minorVersion = 0;
    std::uint32_t build = 0;
    std::uint32_t platform = 0;
};

/// For hosts: the version of a module that the process has loaded already.
class WinDLLVersion {
public:
    explicit WinDLLVersion(const QString& moduleName) { SetDLL(moduleName); }

    const QString& DLL() const { return cDllName; }

    /// Asks that module. The numbers stay as they are when it is not loaded or does not tell.
    void SetDLL(const QString& moduleName);

    bool IsWinNT() const;

    std::uint32_t MajorVersion = 0;
    std::uint32_t MinorVersion = 0;
    std::uint32_t Build = 0;
    std::uint32_t PlatformID = 0;

private:
    QString cDllName;
};

} // namespace tessaly
