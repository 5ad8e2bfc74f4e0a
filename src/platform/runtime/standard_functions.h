#pragma once

namespace tessaly {

// The families of `RegisterStandardFunctions`, one source file each.

void RegisterTextFunctions();
void RegisterMemoFunctions();
void RegisterNumberFunctions();
void RegisterDateFunctions();
void RegisterConversionFunctions();

} // namespace tessaly
