/*
 * Implements the print dialog and the smaller printer setup dialog in one class; a flag in the
 * block handed in decides which form appears. The dialog works on its own copy of that block: a
 * choice in the lists is written to it at once, while orientation and the job's settings are read
 * from the controls on OK. `printer_` holds the capabilities of the printer that the block names,
 * and the paper and bin lists are refilled from it when the printer changes. The last function is
 * separate and asks for the name of a print file.
 */
#include "ui/prompts/printer_dlg.h"

#include "engine/support/file_folders.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/texts/printer_dialogs.h"
#include "engine/support/texts/printing.h"
#include "platform/os/paths.h"
#include "ui/controls/file_dialogs.h"
#include "ui/forms/joined_controls.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control printerControls[] = {
    {"PrinterBox", GroupBox, {6, 4, 268, 32}, Text::PrinterGroup},
    {"PrinterText", Label, {12, 19, 34, 10}, Text::PrinterNameLabel},
    {"PrinterList", DropDownList, {48, 17, 220, 90}},
    {"PaperBox", GroupBox, {6, 40, 186, 50}, Text::PaperGroup},
    {"PaperText", Label, {12, 55, 34, 10}, Text::PaperSizeLabel},
    {"PaperList", DropDownList, {48, 53, 138, 120}},
    {"BinText", Label, {12, 73, 34, 10}, Text::PaperBinLabel},
    {"BinList", DropDownList, {48, 71, 138, 90}},
    {"OrientationBox", GroupBox, {196, 40, 78, 50}, Text::OrientationGroup},
    {"PortraitBtn", RadioButton, {202, 54, 66, 11}, Text::PortraitChoice, Group(1)},
    {"LandscapeBtn", RadioButton, {202, 72, 66, 11}, Text::LandscapeChoice, Group(1)},
};

constexpr Control setupButtons[] = {
    {"OkBtn", Button, {166, 96, 52, 14}, Text::Ok},
    {"CancelBtn", Button, {222, 96, 52, 14}, Text::Cancel},
};

constexpr Control jobControls[] = {
    {"RangeBox", GroupBox, {6, 94, 186, 62}, Text::PageRangeGroup},
    {"AllBtn", RadioButton, {12, 107, 60, 11}, Text::AllPagesChoice, Group(2)},
    {"PagesBtn", RadioButton, {12, 123, 44, 11}, Text::SomePagesChoice, Group(2)},
    {"FromText", Label, {58, 124, 26, 10}, Text::FromPageLabel, AlignRight},
    {"FromEdit", Edit, {88, 122, 34, 13}, Digits(5)},
    {"ToText", Label, {126, 124, 22, 10}, Text::ToPageLabel, AlignRight},
    {"ToEdit", Edit, {152, 122, 34, 13}, Digits(5)},
    {"SelectionBtn", RadioButton, {12, 139, 60, 11}, Text::SelectionChoice, Group(2)},
    {"CopiesBox", GroupBox, {196, 94, 78, 62}, Text::CopiesGroup},
    {"CopiesText", Label, {202, 108, 32, 10}, Text::CopiesLabel},
    {"CopiesEdit", Spinner, {236, 106, 32, 13}, Range(1, 9999)},
    {"CollateBtn", CheckBox, {202, 123, 66, 11}, Text::CollateBox},
    {"ToFileBtn", CheckBox, {12, 163, 100, 11}, Text::PrintToFileBox},
    {"OkBtn", Button, {166, 162, 52, 14}, Text::PrintButton},
    {"CancelBtn", Button, {222, 162, 52, 14}, Text::Cancel},
};

// Both forms share the printer controls, but the job's controls exist only in the print form,
// hence the `IsSetup` tests before they are touched.
constexpr auto setupControls = Joined(printerControls, setupButtons);
constexpr auto printControls = Joined(printerControls, jobControls);

} // namespace

constexpr FormTable PrintDialog{
    "PrintDialog", {280, 182}, Text::PrintDialogCaption, printControls, "Printing"};
constexpr FormTable PrintSetupDialog{
    "PrintSetupDialog", {280, 116}, Text::SetupDialogCaption, setupControls, "Printing"};

PrinterDlg::PrinterDlg(QWidget* owner, const PrintDialogBlock& block)
    : DialogWindow(block.Has(PrintSetupOnly) ? PrintSetupDialog : PrintDialog, owner),
      block_(block),
      printers_(InstalledPrinters()),
      printer_(CapabilitiesOf(block.printer.name))
{
    FillPrinters();
    ShowPrinter();
    SetChecked(block_.devMode.dmOrientation == OrientationLandscape ? "LandscapeBtn" : "PortraitBtn");
    // Attached after the lists have been filled, so that the first filling cannot run the
    // handlers, which write to the block.
    WhenChanged("PrinterList", [this] { OnPrinterList(); });
    WhenChanged("PaperList", [this] { OnPaperList(); });
    WhenChanged("BinList", [this] { OnBinList(); });
    if (!IsSetup()) {
        ShowJob();
        // Typing a page number selects the range. This has to follow `ShowJob`, which fills in the
        // same fields and could otherwise switch the choice away from `AllBtn`.
        WhenChanged({"FromEdit", "ToEdit"}, [this] { SetChecked("PagesBtn"); });
    }
}

void PrinterDlg::FillPrinters()
{
    ListControl list = List("PrinterList");
    for (const DevNames& printer : printers_)
        list.Add(printer.name);
    list.SelectText(block_.printer.name.trimmed());
}

void PrinterDlg::ShowPrinter()
{
    // Without capabilities the paper and bin lists stay empty and the block keeps its values;
    // another printer can still be picked.
    if (!printer_)
        return;
    ShowPapers();

    ListControl bins = List("BinList");
    bins.Clear();
    for (const BinRow& bin : printer_->bins)
        bins.Add(bin.name, bin.number);
    // A bin number that this printer does not list falls back to the automatic bin.
    if (!bins.SelectValue(int{block_.devMode.dmDefaultSource}))
        bins.SelectValue(int{BinAuto});

    if (!IsSetup()) {
        const bool onlyToFile = IsBuiltInPrinter(block_.printer.name);
        SetChecked("ToFileBtn", onlyToFile || block_.Has(PrintToFile));
        Enable("ToFileBtn", !onlyToFile && !block_.Has(PrintDisableToFile));
    }
}

void PrinterDlg::ShowPapers()
{
    ListControl papers = List("PaperList");
    papers.Clear();
    // A size of the user's own is entered in the page setup of the report, not here.
    for (const PaperRow& paper : printer_->papers) {
        if (paper.number != PaperUserDefined)
            papers.Add(paper.name, paper.number);
    }
    const int current = block_.devMode.dmPaperSize;
    // A paper missing from the list, such as the user-defined size skipped above, gets a row of
    // its own that carries the block's number. The report's paper can thus be shown and kept.
    if (!papers.SelectValue(current))
        papers.SelectRow(papers.Add(tsLangString(Text::PaperOfReport), current));
}

void PrinterDlg::ShowJob()
{
    const bool ranged = !block_.Has(PrintNoPageNums);
    const bool selectable = !block_.Has(PrintNoSelection);
    Enable({"PagesBtn", "FromText", "FromEdit", "ToText", "ToEdit"}, ranged);
    ShowControl("SelectionBtn", selectable);
    ShowControl("ToFileBtn", !block_.Has(PrintHideToFile));

    // `AllBtn` is the fallback. If the block asks for both a range and a selection, the range
    // wins, and a request for a choice that is not allowed is ignored.
    SetChecked("AllBtn");
    if (ranged && block_.Has(PrintPageNums))
        SetChecked("PagesBtn");
    else if (selectable && block_.Has(PrintSelection))
        SetChecked("SelectionBtn");
    for (const auto& [edit, page] : {std::pair{"FromEdit", block_.nFromPage}, {"ToEdit", block_.nToPage}})
        SetTextValue(edit, page > 0 && page < openEndedPage ? QString::number(page) : QString());

    SetNumberValue("CopiesEdit", block_.devMode.Has(FieldCopies) ? block_.devMode.dmCopies : 1);
    SetChecked("CollateBtn", block_.Has(PrintCollate));
}

bool PrinterDlg::TakeJob()
{
    const auto page = [this](const char* edit) {
        const int lowest = std::max<int>(block_.nMinPage, 1);
        // With pages 1 to 20 allowed, 35 becomes 20 and 0 becomes 1. The lower bound is applied
        // last, so it wins even if `nMaxPage` lies below it, a case in which `std::clamp` would be
        // undefined.
        return static_cast<std::uint16_t>(std::max(lowest, std::min<int>(WholeValue(edit), block_.nMaxPage)));
    };
    const bool openEnded = TextValue("ToEdit").trimmed().isEmpty();
    const std::uint16_t from = page("FromEdit");
    const std::uint16_t to = openEnded ? block_.nMaxPage : page("ToEdit");
    // Only a chosen range can be refused, for example 9 to 4. The test comes before the first
    // write, so a refused OK leaves the job's settings in the block unchanged.
    if (IsChecked("PagesBtn") && from > to) {
        ErrorMsg(this, Text::PrintDialogCaption, Text::RangeBackwards);
        Focus("ToEdit");
        return false;
    }

    block_.nFromPage = from;
    block_.nToPage = to;
    block_.Set(PrintPageNums, IsChecked("PagesBtn"));
    block_.Set(PrintSelection, IsChecked("SelectionBtn"));
    block_.Set(PrintCollate, IsChecked("CollateBtn"));
    // A disabled box shows no choice of the user's, so the flag keeps the value it came with; the
    // tick forced for a built-in printer is not copied to it.
    if (Get("ToFileBtn").isEnabled())
        block_.Set(PrintToFile, IsChecked("ToFileBtn"));
    block_.devMode.dmCopies = static_cast<std::int16_t>(WholeValue("CopiesEdit"));
    block_.devMode.dmFields |= FieldCopies;
    return true;
}

void PrinterDlg::OnPrinterList()
{
    // The row serves as an index into `printers_`, so the list has to keep the order in which
    // `FillPrinters` added the names.
    const DevNames& chosen = printers_.at(List("PrinterList").CurrentRow());
    const auto capabilities = CapabilitiesOf(chosen.name);
    // Returning before any write keeps the block on its former printer. Without the second test,
    // picking the same printer again would replace the bin chosen here with the printer's own
    // setting.
    if (!capabilities || chosen.name == block_.printer.name)
        return;

    // The page stays as it is, unless its paper is one that only the old printer knows by that number.
    const DevMode old = std::exchange(block_.devMode, capabilities->ownSettings);
    if (old.dmPaperSize < PaperFirstOfPrinter) {
        block_.devMode.SetPaper(old.dmPaperSize, capabilities->FindPaper(old.dmPaperSize));
        // Written after `SetPaper`, so the old width and length have the last word over anything
        // it sets. Their field flags are added only where the old settings had them. Orientation
        // is not carried over, since OK takes it from the radio buttons.
        block_.devMode.dmPaperWidth = old.dmPaperWidth;
        block_.devMode.dmPaperLength = old.dmPaperLength;
        block_.devMode.dmFields |= old.dmFields & (FieldPaperWidth | FieldPaperLength);
    }
    // Both the block's printer and `printer_` have to be replaced before `ShowPrinter`, which
    // reads the two together.
    block_.printer = chosen;
    printer_ = capabilities;
    ShowPrinter();
}

void PrinterDlg::OnPaperList()
{
    const int code = List("PaperList").CurrentValue().toInt();
    block_.devMode.SetPaper(code, printer_->FindPaper(code));
}

void PrinterDlg::OnBinList()
{
    block_.devMode.dmDefaultSource = static_cast<std::int16_t>(List("BinList").CurrentValue().toInt());
    block_.devMode.dmFields |= FieldDefaultSource;
}

void PrinterDlg::OnOkBtn()
{
    // The setup form has no job controls to read. When `TakeJob` refuses the range, the dialog
    // stays open.
    if (!IsSetup() && !TakeJob())
        return;
    block_.devMode.dmOrientation = IsChecked("LandscapeBtn") ? OrientationLandscape : OrientationPortrait;
    EndDialog(Accepted);
}

QString GetPrintFileName(QWidget* owner, const QString& suggestion)
{
    // Reports name their print file "PRINT.PRN" and the like, but what is written is a PDF and should open as
    // one.
    const bool printerData = ExtensionOf(suggestion).compare(u".prn", Qt::CaseInsensitive) == 0;
    // Only the proposal is changed, and only for that one extension, in any case of letters; the
    // name that the user settles on is returned as the dialog gave it.
    const QString chosen = SaveFileName32(
        owner, Text::PrintFileCaption, printerData ? WithExtension(suggestion, ".pdf") : suggestion,
        {tsLangString(Text::PrintFileType)}, {tsLangString(Text::PrintFilePattern)},
        OutputFileCheck(Text::PrintFileCaption));
    NoteChosenFile(FileKind::PrintFile, chosen);
    return chosen;
}

} // namespace tessaly
