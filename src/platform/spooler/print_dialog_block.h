#pragma once

#include "platform/spooler/dev_mode.h"

#include <cstdint>

namespace tessaly {

/// The bits of `PrintDialogBlock::Flags`. Hosts read and write them as a number.
enum PrintDialogFlag : std::uint32_t {
    PrintSelection = 0x1,
    PrintPageNums = 0x2,
    PrintNoSelection = 0x4,
    PrintNoPageNums = 0x8,
    PrintCollate = 0x10,
    PrintToFile = 0x20,
    PrintSetupOnly = 0x40,
    PrintHookEnabled = 0x1000,
    PrintCopiesInDevMode = 0x40000,
    PrintDisableToFile = 0x80000,
    PrintHideToFile = 0x100000,
};

/// Stands for the last page as long as the end of the report has not been seen.
inline constexpr int openEndedPage = 32000;

/// All that the print and the setup dialog show and change.
struct PrintDialogBlock {
    DevNames printer;
    DevMode devMode;
    std::uint32_t Flags = PrintCollate | PrintCopiesInDevMode | PrintNoSelection;
    std::uint16_t nFromPage = 0;
    std::uint16_t nToPage = 0; ///< 0 means to the end.
    std::uint16_t nMinPage = 1;
    std::uint16_t nMaxPage = openEndedPage;

    bool Has(PrintDialogFlag flag) const { return (Flags & flag) != 0; }
    void Set(PrintDialogFlag flag, bool on) { Flags = on ? Flags | flag : Flags & ~flag; }
};

} // namespace tessaly
