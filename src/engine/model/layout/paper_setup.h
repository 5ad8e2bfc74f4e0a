#pragma once

// Between the page setup of a section and that of a printer.

namespace tessaly {

class PrinterSettings;
class tsSection;

/// Copies size, orientation and bin.
void CopyPaper(PrinterSettings& printer, const tsSection& section);
/// Copies the margins too.
void CopyPaperInfoFromSection(PrinterSettings& printer, const tsSection& section);

/// Whether the printer has the section's size, orientation and bin.
bool HasPaperOf(const PrinterSettings& printer, const tsSection& section);
/// Whether two sections could share a sheet, which takes the same size and orientation.
bool HaveSameSheet(const tsSection& a, const tsSection& b);

} // namespace tessaly
