/*
 * Carries a section's page setup to a printer and compares the two. Both sides are first reduced
 * to a Sheet in the same whole units, so that comparing and copying follow one rule. The bin is
 * not part of a Sheet and is handled beside it.
 */
#include "engine/model/layout/paper_setup.h"

#include "engine/model/section.h"
#include "engine/printing/printer_settings.h"
#include "platform/spooler/paper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tessaly {
namespace {

/// What tells one sheet from another. Only a user-defined one has its sides, in tenths of a millimetre.
struct Sheet {
    int size;
    bool landscape;
    int width = 0;
    int length = 0;

    bool operator==(const Sheet&) const = default;
};

int Tenths(double inches)
{
    // Sides are held to 0 to 32767 tenths of a millimetre: 8.5 inches give 2159, and 200 inches
    // give 32767 instead of 50800.
    constexpr double largest = std::numeric_limits<std::int16_t>::max();
    return static_cast<int>(std::lround(std::clamp(inches * tenthsPerInch, 0.0, largest)));
}

Sheet SheetOf(const tsSection& section)
{
    // The sides stay 0 for a named size, so leftover measurements do not make two equal sheets
    // differ.
    if (section.nPaperSize != PaperUserDefined)
        return {section.nPaperSize, section.lLandscape};
    return {PaperUserDefined, section.lLandscape, Tenths(section.nPaperWidth), Tenths(section.nPaperLength)};
}

Sheet SheetOf(const PrinterSettings& printer)
{
    if (printer.PaperSize() != PaperUserDefined)
        return {printer.PaperSize(), printer.LandScape()};
    return {PaperUserDefined, printer.LandScape(), printer.PaperWidth(), printer.PaperLength()};
}

} // namespace

void CopyPaper(PrinterSettings& printer, const tsSection& section)
{
    const Sheet sheet = SheetOf(section);
    printer.SetPaperSize(sheet.size);
    printer.SetLandScape(sheet.landscape);
    printer.SetDefaultPaperSource(section.nPaperBin);
    if (sheet.size == PaperUserDefined) {
        printer.SetPaperWidth(sheet.width);
        printer.SetPaperLength(sheet.length);
    }
}

void CopyPaperInfoFromSection(PrinterSettings& printer, const tsSection& section)
{
    CopyPaper(printer, section);
    printer.aMargins = section.aMargins;
}

bool HasPaperOf(const PrinterSettings& printer, const tsSection& section)
{
    // Margins are not compared, so a printer that differs only in those still counts as having the
    // paper.
    return SheetOf(printer) == SheetOf(section) && printer.DefaultPaperSource() == section.nPaperBin;
}

bool HaveSameSheet(const tsSection& a, const tsSection& b)
{
    return SheetOf(a) == SheetOf(b);
}

} // namespace tessaly
