#pragma once

#include "platform/spooler/print_dialog_block.h"
#include "platform/spooler/printers.h"
#include "ui/forms/dialog_window.h"

#include <memory>
#include <vector>

namespace tessaly {

extern const FormTable PrintDialog;
extern const FormTable PrintSetupDialog;

/// The setup dialog, for printer, paper, bin and orientation, and the print dialog, which adds pages, copies
/// and printing to a file. The block's flags say which. A setting changes only when the user changes it, so
/// one that the printer does not list survives.
class PrinterDlg : public DialogWindow {
public:
    PrinterDlg(QWidget* owner, const PrintDialogBlock& block);

    /// After OK, what the user chose.
    const PrintDialogBlock& Block() const { return block_; }

private:
    bool IsSetup() const { return block_.Has(PrintSetupOnly); }

    void FillPrinters();
    void ShowPrinter();
    void ShowPapers();
    void ShowJob();
    bool TakeJob();

    void OnPrinterList();
    void OnPaperList();
    void OnBinList();
    void OnOkBtn() override;

    PrintDialogBlock block_;
    const std::vector<DevNames> printers_;
    std::shared_ptr<const PrinterCapabilities> printer_;
};

/// Asks where to write a print job. Empty when the user cancels.
QString GetPrintFileName(QWidget* owner, const QString& suggestion);

} // namespace tessaly
