/*
 * Chooses the printer and loads what it can do. Selection ends in TakePrinter, which either
 * replaces capabilities, names and settings together or changes nothing. What the report file will
 * keep differs by route: SetPrinterTo puts the earlier copy back afterwards, while the default
 * printer and a near match by name become the saved choice. SetDialogBlock takes a whole block
 * instead, even for a printer that is not known.
 */
#include "engine/printing/printer_settings.h"

#include "platform/spooler/printers.h"

#include <algorithm>

namespace tessaly {
namespace {

/// What is not asked for matches anything.
bool Matches(const QString& installed, const std::optional<QString>& wanted)
{
    // Only the wanted text is trimmed; the installed name is compared as it stands.
    return !wanted || installed.compare(wanted->trimmed(), Qt::CaseInsensitive) == 0;
}

std::optional<DevNames> FindInstalled(const std::optional<QString>& name, const std::optional<QString>& port)
{
    for (const DevNames& printer : InstalledPrinters()) {
        // Both conditions must hold, and the first installed printer that meets them wins.
        if (Matches(printer.name, name) && Matches(printer.port, port))
            return printer;
    }
    return std::nullopt;
}

} // namespace

bool PrinterSettings::SetPrinterByName(const QString& name, const std::optional<QString>& port)
{
    const auto printer = FindInstalled(name, port);
    return printer && SetPrinterTo(printer->name, printer->driver, printer->port);
}

bool PrinterSettings::SetPrinterByPort(const QString& port, const std::optional<QString>& name)
{
    const auto printer = FindInstalled(name, port);
    return printer && SetPrinterTo(printer->name, printer->driver, printer->port);
}

bool PrinterSettings::SetPrinterTo(const QString& name, const QString& driver, const QString& port)
{
    // PtrDevice refuses this during a print or preview run, but not during an export.
    if (!MayChangePrinter())
        return false;
    // Has to be read before TakePrinter, which clears kept_ through ChangedSettings.
    KeptBlock before = Kept();
    if (!TakePrinter({name, driver, port}))
        return false;
    kept_ = std::move(before);
    return true;
}

bool PrinterSettings::GetDefaultPrinter()
{
    return TakePrinter(DefaultPrinter()) || TakePrinter(BuiltInPrinter());
}

bool PrinterSettings::SetPrinterToDefault()
{
    // A copy, not a reference, since GetDefaultPrinter overwrites the block before the members are
    // carried over.
    const DevMode old = block_.devMode;
    if (!GetDefaultPrinter())
        return false;
    CopyCriticalDmMembers(old, block_.devMode);
    return true;
}

bool PrinterSettings::AmInstalled()
{
    const QString name = PrinterName().trimmed();
    if (FindPrinter(name))
        return true;
    const auto printers = InstalledPrinters();
    // The installed name must begin with the stored one, not the reverse: a stored "Office"
    // accepts "Office 2", but a stored "Office 2" does not accept "Office".
    const auto alike = std::ranges::find_if(printers, [&](const DevNames& printer) {
        return printer.name.startsWith(name, Qt::CaseInsensitive);
    });
    return alike != printers.end() && TakePrinter(*alike);
}

const PaperRow* PrinterSettings::GetForm(const DevMode& settings) const
{
    return capabilities_->FindForm(settings.dmFormName);
}

Dimension PrinterSettings::MinMaxPaperSize(bool largest) const
{
    return largest ? capabilities_->largestPaper : capabilities_->smallestPaper;
}

void PrinterSettings::SetDialogBlock(const PrintDialogBlock& block)
{
    block_ = block;
    kept_.reset();
    // For an unknown printer the earlier capabilities stay, which keeps the pointer from becoming
    // null. Until another printer is taken, they then describe a different printer from the one
    // named.
    if (auto capabilities = CapabilitiesOf(PrinterName()))
        capabilities_ = std::move(capabilities);
}

bool PrinterSettings::TakePrinter(const DevNames& printer)
{
    // Looked up before anything is assigned, so a failure leaves the old printer whole.
    auto capabilities = CapabilitiesOf(printer.name);
    if (!capabilities)
        return false;
    capabilities_ = std::move(capabilities);
    block_.printer = printer;
    // Going through ChangedSettings also drops the kept copy; a caller that wants it must save it
    // beforehand.
    ChangedSettings() = capabilities_->ownSettings;
    return true;
}

} // namespace tessaly
