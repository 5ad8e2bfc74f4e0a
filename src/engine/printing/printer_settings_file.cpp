/*
 * Stores the printer setup in a report file and restores it. The layout is a version, the settings
 * and the printer names as blocks with their length in front, then four margins, and both
 * directions must keep to this order. Saving takes the kept settings and saved margins rather than
 * what a run has put in place.
 */
#include "engine/printing/printer_settings.h"

#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/record_frame.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "engine/support/texts/printing.h"

namespace tessaly {
namespace {

constexpr char version[] = "00";
constexpr int sizeWidth = 5;
// Shared by writer and reader, and different from the order of the enum. Reordering it would
// exchange margins in files already stored.
constexpr PrinterSettings::Margin storedMargins[] = {PrinterSettings::Left, PrinterSettings::Top,
                                                     PrinterSettings::Right, PrinterSettings::Bottom};

void WriteBlock(RecordWriter& file, const QByteArray& block)
{
    file.FileWriteNoEncrypt(StoredNumber(block.size(), sizeWidth));
    file.FileWriteNoEncrypt(block);
}

QByteArray ReadBlock(RecordReader& file)
{
    const int size = ParseNumber(file.ReadPlain(sizeWidth));
    // Checked before reading, so a wrong length raises an error instead of running past the data.
    if (size < 0 || size > file.BytesLeft())
        throw Error(tsLangString(Text::PrinterBlockDamaged));
    return file.ReadPlain(size);
}

} // namespace

void PrinterSettings::ExportCfg(RecordWriter& file) const
{
    file.FileWriteNoEncrypt(version);
    const KeptBlock kept = Kept();
    WriteBlock(file, kept.settings.ToBlock());
    WriteBlock(file, kept.printer.ToBlock());
    for (const Margin margin : storedMargins)
        file.FileWriteNoEncrypt(StoredDecimal(savedMargins_[margin]));
}

void PrinterSettings::ImportCfg(RecordReader& file)
{
    SetTessalyState(Text::ReadingPrinterSettings);
    file.ReadPlain(RecordFrame::versionWidth);
    const QByteArray settings = ReadBlock(file);
    // An empty settings block ends the import; the current printer and margins stay.
    if (settings.isEmpty())
        return;
    const auto printer = DevNames::FromBlock(ReadBlock(file));
    // SetMargin fills both margin arrays, so what was read is used and also saved again.
    for (const Margin margin : storedMargins)
        SetMargin(margin, ParseDecimal(file.ReadPlain(RecordFrame::decimalWidth)));

    // Starting from the current block keeps its dialog flags and page range; only settings and
    // printer are replaced.
    PrintDialogBlock stored = block_;
    stored.devMode = DevMode::FromBlock(settings);
    stored.printer = printer.value_or(DevNames{});
    // Must come before the check below: AmInstalled looks for the stored name, and
    // SetPrinterToDefault carries over the stored paper.
    SetDialogBlock(stored);
    if (!printer || !AmInstalled())
        SetPrinterToDefault();
}

} // namespace tessaly
