#pragma once

#include "platform/graphics/recorded_page.h"
#include "platform/spooler/print_dialog_block.h"
#include "platform/spooler/printers.h"

#include <QSizeF>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

class RecordReader;
class RecordWriter;

/// The half of a printer device that outlasts a run: which printer, how it is set up, the margins, and what
/// the print dialog asks. There is always a printer, if only the built-in one.
///
/// Setters store what they are given, cut to the width of the member and without a range check.
class PrinterSettings {
public:
    enum Margin { Top, Left, Bottom, Right };

    /// Starts with the default printer, margins of one inch and the screen's pixels per inch.
    PrinterSettings();
    virtual ~PrinterSettings() = default;

    bool IsValid() const { return true; }

    // The printer.

    QString PrinterName() const { return block_.printer.name; }
    QString PrinterDriver() const { return block_.printer.driver; }
    QString PrinterPort() const { return block_.printer.port; }
    static std::vector<DevNames> GetPrinters() { return InstalledPrinters(); }

    /// These take the printer with its own settings, for the runs: the report file keeps the printer that it
    /// had, until a setter or a dialog changes the settings. Names and ports match whatever their case. The
    /// answer is false, and nothing changes, when there is no such printer or a print or preview run is
    /// going.
    bool SetPrinterByName(const QString& name, const std::optional<QString>& port = {});
    bool SetPrinterByPort(const QString& port, const std::optional<QString>& name = {});
    bool SetPrinterTo(const QString& name, const QString& driver, const QString& port);

    /// Takes the default printer with its own settings, or the built-in one when there is no default. Both
    /// answer whether a printer was taken; when none was, the settings stay as they were.
    bool GetDefaultPrinter();
    /// Takes the default printer and keeps orientation, paper, copies, colour and duplex.
    bool SetPrinterToDefault();
    /// Whether the printer is installed. If it is not, but another's name begins with its name, that one is
    /// taken with its own settings and counts.
    bool AmInstalled();

    // What the printer offers. Sizes are in tenths of a millimetre unless the name says otherwise.

    const std::vector<PaperRow>& GetPaperSizes() const { return capabilities_->papers; }
    const std::vector<BinRow>& GetPaperBins() const { return capabilities_->bins; }
    /// The paper that the settings name as their form, or null when the printer does not know it.
    const PaperRow* GetForm(const DevMode& settings) const;
    Dimension MinMaxPaperSize(bool largest) const;
    double MinPaperWidthInches() const { return MinMaxPaperSize(false).Width / tenthsPerInch; }
    double MinPaperLengthInches() const { return MinMaxPaperSize(false).Height / tenthsPerInch; }
    double MaxPaperWidthInches() const { return MinMaxPaperSize(true).Width / tenthsPerInch; }
    double MaxPaperLengthInches() const { return MinMaxPaperSize(true).Height / tenthsPerInch; }
    int HPixelsPerInch() const { return capabilities_->dotsPerInchX; }
    int VPixelsPerInch() const { return capabilities_->dotsPerInchY; }

    // How the printer is set up. A number that the printer does not honour reads as 0; the bin then reads
    // as automatic, and the copies as 1.

    std::uint32_t DeviceModeFields() const { return block_.devMode.dmFields; }
    bool LandScape() const { return block_.devMode.dmOrientation == OrientationLandscape; }
    void SetLandScape(bool landscape);
    int PaperSize() const;
    void SetPaperSize(int code);
    /// Width and length count only for `PaperUserDefined`.
    int PaperWidth() const;
    void SetPaperWidth(int tenths);
    int PaperLength() const;
    void SetPaperLength(int tenths);
    int DefaultPaperSource() const;
    void SetDefaultPaperSource(int bin);
    int Copies() const;
    void SetCopies(int copies);
    bool Color() const { return block_.devMode.dmColor == ColorFull; }
    void SetColor(bool color);
    int Duplex() const { return block_.devMode.dmDuplex; }
    void SetDuplex(int code);
    /// Dots per inch across, or a negative quality code.
    int PrintQuality() const;
    void SetPrintQuality(int quality);
    int XPrinterRes() const;
    void SetXPrinterRes(int dotsPerInch) { SetPrintQuality(dotsPerInch); }
    int YPrinterRes() const;
    void SetYPrinterRes(int dotsPerInch);

    // The page, as it is read. Margins are in inches; `Log…` is in the units of report coordinates.

    /// Indexed by `Margin`. A run puts those of the section that it prints here; the report file keeps those
    /// that the setters gave or that were read, so that a run leaves no trace in what is saved.
    std::array<double, 4> aMargins{1, 1, 1, 1};

    double TopMargin() const { return aMargins[Top]; }
    void SetTopMargin(double inches) { SetMargin(Top, inches); }
    double LeftMargin() const { return aMargins[Left]; }
    void SetLeftMargin(double inches) { SetMargin(Left, inches); }
    double BottomMargin() const { return aMargins[Bottom]; }
    void SetBottomMargin(double inches) { SetMargin(Bottom, inches); }
    double RightMargin() const { return aMargins[Right]; }
    void SetRightMargin(double inches) { SetMargin(Right, inches); }

    int LogPixelsPerInchX() const { return unitsPerInchX_; }
    void SetLogPixelsPerInchX(int units) { unitsPerInchX_ = units; }
    int LogPixelsPerInchY() const { return unitsPerInchY_; }
    void SetLogPixelsPerInchY(int units) { unitsPerInchY_ = units; }

    /// Landscape exchanges the sides of every paper but a user-defined one. An unknown paper is Letter.
    double PaperWidthInches() const { return PaperInches().width(); }
    double PaperLengthInches() const { return PaperInches().height(); }
    int LogPaperWidth() const;
    int LogPaperLength() const;
    int LogPrintAreaWidth() const;
    int LogPrintAreaLength() const;
    PageGeometry Geometry() const;

    // What the print dialog asks.

    std::uint32_t PrintDlgFlags() const { return block_.Flags; }
    void SetPrintDlgFlags(std::uint32_t flags) { block_.Flags = flags; }
    bool Allpages() const { return !PageNums() && !Selection(); }
    /// True clears `PageNums` and `Selection`; false changes nothing.
    void SetAllpages(bool all);
    /// Whether only the pages `FromPage` to `ToPage` are printed.
    bool PageNums() const { return block_.Has(PrintPageNums); }
    void SetPageNums(bool on) { block_.Set(PrintPageNums, on); }
    int FromPage() const { return block_.nFromPage; }
    void SetFromPage(int page) { block_.nFromPage = static_cast<std::uint16_t>(page); }
    /// 0 means to the end.
    int ToPage() const { return block_.nToPage; }
    void SetToPage(int page) { block_.nToPage = static_cast<std::uint16_t>(page); }
    bool CollateCopies() const { return block_.Has(PrintCollate); }
    void SetCollateCopies(bool on) { block_.Set(PrintCollate, on); }
    /// Whether the job becomes a PDF file although the printer is a real one.
    bool Print2File() const { return block_.Has(PrintToFile); }
    void SetPrint2File(bool on) { block_.Set(PrintToFile, on); }

    // These only shape the dialog.
    bool Selection() const { return block_.Has(PrintSelection); }
    void SetSelection(bool on) { block_.Set(PrintSelection, on); }
    void SetNoSelection(bool on) { block_.Set(PrintNoSelection, on); }
    void SetNoPageNums(bool on) { block_.Set(PrintNoPageNums, on); }
    void SetDisablePrint2File(bool on) { block_.Set(PrintDisableToFile, on); }
    void SetHidePrint2File(bool on) { block_.Set(PrintHideToFile, on); }
    void SetMinPage(int page) { block_.nMinPage = static_cast<std::uint16_t>(page); }
    void SetMaxPage(int page) { block_.nMaxPage = static_cast<std::uint16_t>(page); }

    // The printer block of a report file, which is never scrambled.

    void ExportCfg(RecordWriter& file) const;
    /// A stored printer that is not installed gives way to one whose name begins alike, or to the default
    /// printer with the stored paper. Raises an error when the block is damaged.
    void ImportCfg(RecordReader& file);

    const PrintDialogBlock& DialogBlock() const { return block_; }

    /// For a run, which puts the paper of the section that it prints here: `copy` changes the settings, and
    /// the report file keeps them as they were before the run's first change. A setter or a dialog outside a
    /// run makes the settings as they are the ones that are saved again.
    void ChangeForRun(const std::function<void()>& copy);

    /// For a dialog that is to start from other paper: `start` puts that in, then `dialog` is shown. Unless
    /// the user confirms it, the settings, the margins and what the report file keeps are as they were, so a
    /// cancel leaves no trace. A printer that the dialog had to take in place of a missing one stays.
    bool ChangeIfConfirmed(const std::function<void()>& start, const std::function<bool()>& dialog);

protected:
    virtual bool MayChangePrinter() const { return true; }

    /// Takes what the user confirmed in a dialog.
    void SetDialogBlock(const PrintDialogBlock& block);

private:
    bool TakePrinter(const DevNames& printer);
    QSizeF PaperInches() const;
    /// The settings, for a change that is to be saved.
    DevMode& ChangedSettings()
    {
        kept_.reset();
        return block_.devMode;
    }
    void SetMargin(Margin margin, double inches) { aMargins[margin] = savedMargins_[margin] = inches; }

    PrintDialogBlock block_;
    std::shared_ptr<const PrinterCapabilities> capabilities_; ///< Never null.
    int unitsPerInchX_;
    int unitsPerInchY_;
    std::array<double, 4> savedMargins_ = aMargins;
    /// What the report file keeps while a run or a host's choice of printer has put other settings here.
    struct KeptBlock {
        DevMode settings;
        DevNames printer;
    };
    KeptBlock Kept() const { return kept_.value_or(KeptBlock{block_.devMode, block_.printer}); }
    std::optional<KeptBlock> kept_;
};

} // namespace tessaly
