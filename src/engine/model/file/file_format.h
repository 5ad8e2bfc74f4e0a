#pragma once

#include "engine/printing/printer_settings.h"

// What the readers and the writer agree on. The whole format is described in docs/file-format.md.

namespace tessaly {

/// The versions of the report file, by what each brought. 2001 is "02.001" in the signature.
enum class FileVersion : int {
    First = 1000,
    WithDisplayNames = 1001,
    WithColumns = 1002,
    WithSQLClauses = 1003,
    WithGroupExpressions = 1004,
    WithSections = 2000,
    WithPassword = 2001,
};

/// The stored length of a password is this much more than its real one.
inline constexpr int passwordLengthBias = 5;

inline constexpr PrinterSettings::Margin storedMarginOrder[] = {
    PrinterSettings::Left, PrinterSettings::Top, PrinterSettings::Right, PrinterSettings::Bottom};

} // namespace tessaly
