/*
 * Reads and changes the printer's settings block, and turns paper and margins into inches and
 * report units. Numeric getters mostly go through IfHonoured, so a field that the printer does not
 * flag reads as a neutral value. Setters go through ChangedSettings, which drops the copy kept for
 * the report file and so makes the new settings the saved ones. ChangeForRun and ChangeIfConfirmed
 * wrap such changes to keep or bring back that copy.
 */
#include "engine/printing/printer_settings.h"

#include "engine/support/screen.h"
#include "platform/spooler/paper.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaly {
namespace {

// Keeps the low 16 bits, so a number out of range wraps: 70000 is stored as 4464.
std::int16_t Member(int value)
{
    return static_cast<std::int16_t>(value);
}

int IfHonoured(const DevMode& settings, DevModeField field, int value, int otherwise = 0)
{
    return settings.Has(field) ? value : otherwise;
}

/// Margins come from files and hosts, so the product may be any number, or none. The limit, far beyond the
/// largest paper, leaves room for the sums that the layout makes of lengths.
int Units(double inches, int unitsPerInch)
{
    constexpr double limit = 10'000'000;
    const double units = std::round(inches * unitsPerInch);
    // NaN is caught first because clamp would let it through, and converting it to int is
    // undefined. Infinities end at the limit, which fits an int. For example, 8.5 inches at 96
    // units give 816.
    return std::isnan(units) ? 0 : static_cast<int>(std::clamp(units, -limit, limit));
}

QSizeF Inches(int widthTenths, int lengthTenths)
{
    return QSizeF(widthTenths, lengthTenths) / tenthsPerInch;
}

} // namespace

PrinterSettings::PrinterSettings()
    : unitsPerInchX_(CalcHPixelsPerInch()), unitsPerInchY_(CalcVPixelsPerInch())
{
    // Fills capabilities_, which the paper lookups use without a null test.
    GetDefaultPrinter();
}

void PrinterSettings::SetLandScape(bool landscape)
{
    ChangedSettings().dmOrientation = landscape ? OrientationLandscape : OrientationPortrait;
}

int PrinterSettings::PaperSize() const
{
    return IfHonoured(block_.devMode, FieldPaperSize, block_.devMode.dmPaperSize);
}

void PrinterSettings::SetPaperSize(int code)
{
    ChangedSettings().SetPaper(code, capabilities_->FindPaper(code));
}

int PrinterSettings::PaperWidth() const
{
    return IfHonoured(block_.devMode, FieldPaperWidth, block_.devMode.dmPaperWidth);
}

void PrinterSettings::SetPaperWidth(int tenths)
{
    DevMode& settings = ChangedSettings();
    settings.dmPaperWidth = Member(tenths);
    // The flag has to be set with the value, or PaperWidth would go on reading 0 on a printer that
    // did not flag the field. PaperLength depends on its own flag in the same way.
    settings.dmFields |= FieldPaperWidth;
}

int PrinterSettings::PaperLength() const
{
    return IfHonoured(block_.devMode, FieldPaperLength, block_.devMode.dmPaperLength);
}

void PrinterSettings::SetPaperLength(int tenths)
{
    DevMode& settings = ChangedSettings();
    settings.dmPaperLength = Member(tenths);
    settings.dmFields |= FieldPaperLength;
}

int PrinterSettings::DefaultPaperSource() const
{
    return IfHonoured(block_.devMode, FieldDefaultSource, block_.devMode.dmDefaultSource, BinAuto);
}

void PrinterSettings::SetDefaultPaperSource(int bin)
{
    // dmFields is left alone, so on a printer without this field the getter still answers BinAuto,
    // whatever is stored. Copies, quality and the vertical resolution follow the same pattern with
    // their own neutral values.
    ChangedSettings().dmDefaultSource = Member(bin);
}

int PrinterSettings::Copies() const
{
    return IfHonoured(block_.devMode, FieldCopies, block_.devMode.dmCopies, 1);
}

void PrinterSettings::SetCopies(int copies)
{
    ChangedSettings().dmCopies = Member(copies);
}

void PrinterSettings::SetColor(bool color)
{
    ChangedSettings().dmColor = color ? ColorFull : ColorMonochrome;
}

void PrinterSettings::SetDuplex(int code)
{
    ChangedSettings().dmDuplex = Member(code);
}

int PrinterSettings::PrintQuality() const
{
    return IfHonoured(block_.devMode, FieldPrintQuality, block_.devMode.dmPrintQuality);
}

void PrinterSettings::SetPrintQuality(int quality)
{
    ChangedSettings().dmPrintQuality = Member(quality);
}

int PrinterSettings::XPrinterRes() const
{
    // Negative quality codes are not resolutions and become 0; 600 stays 600.
    return std::max(PrintQuality(), 0);
}

int PrinterSettings::YPrinterRes() const
{
    return IfHonoured(block_.devMode, FieldYResolution, block_.devMode.dmYResolution);
}

void PrinterSettings::SetYPrinterRes(int dotsPerInch)
{
    ChangedSettings().dmYResolution = Member(dotsPerInch);
}

void PrinterSettings::ChangeForRun(const std::function<void()>& copy)
{
    // Taken before the change, because the setters that copy may call clear kept_. From the second
    // change on, Kept returns the copy already held: a report on Letter whose sections use A4 and
    // then A3 still saves Letter.
    KeptBlock before = Kept();
    copy();
    kept_ = std::move(before);
}

bool PrinterSettings::ChangeIfConfirmed(const std::function<void()>& start,
                                        const std::function<bool()>& dialog)
{
    bool confirmed = false;
    // The state is captured before start runs, and the guard acts on leaving by return or by
    // exception. It sees confirmed by reference, so it judges by the dialog's final answer.
    const auto restore = qScopeGuard([this, &confirmed, printer = PrinterName(), settings = block_.devMode,
                                      beforeRun = kept_, margins = aMargins] {
        if (confirmed)
            return;
        aMargins = margins;
        // With another printer in place, the old settings belong to one that is no longer
        // selected, so only the margins go back.
        if (PrinterName() == printer) {
            block_.devMode = settings;
            kept_ = beforeRun;
        }
    });
    start();
    confirmed = dialog();
    return confirmed;
}

void PrinterSettings::SetAllpages(bool all)
{
    if (all) {
        SetPageNums(false);
        SetSelection(false);
    }
}

QSizeF PrinterSettings::PaperInches() const
{
    const DevMode& settings = block_.devMode;
    const int code = settings.dmPaperSize;
    // User-defined sides are returned as given, before the landscape exchange at the end.
    if (code == PaperUserDefined)
        return Inches(settings.dmPaperWidth, settings.dmPaperLength);

    QSizeF upright(GetPaperSize(code, true), GetPaperSize(code, false));
    if (code > PaperLastFixed) {
        // Codes above the fixed range depend on the printer: the form named in the settings is
        // tried first, then the code. The size looked up above is replaced.
        const PaperRow* paper = GetForm(settings);
        if (!paper)
            paper = capabilities_->FindPaper(code);
        if (!paper)
            return Inches(letterDimension.Width, letterDimension.Height);
        upright = Inches(paper->width, paper->length);
    }
    // A4 is about 8.27 by 11.69 inches upright and 11.69 by 8.27 in landscape.
    return LandScape() ? upright.transposed() : upright;
}

int PrinterSettings::LogPaperWidth() const
{
    return Units(PaperWidthInches(), unitsPerInchX_);
}

int PrinterSettings::LogPaperLength() const
{
    return Units(PaperLengthInches(), unitsPerInchY_);
}

int PrinterSettings::LogPrintAreaWidth() const
{
    // Subtracts in inches and rounds once. Letter with one-inch margins at 96 units gives 6.5
    // inches, or 624. Margins wider than the paper give a negative number. The margins are those
    // in force now, which a run may have set for its section.
    return Units(PaperWidthInches() - LeftMargin() - RightMargin(), unitsPerInchX_);
}

int PrinterSettings::LogPrintAreaLength() const
{
    return Units(PaperLengthInches() - TopMargin() - BottomMargin(), unitsPerInchY_);
}

PageGeometry PrinterSettings::Geometry() const
{
    return {PaperInches(), {LeftMargin(), TopMargin()}, unitsPerInchX_, unitsPerInchY_};
}

} // namespace tessaly
