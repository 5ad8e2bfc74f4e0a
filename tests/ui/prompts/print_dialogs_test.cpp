/*
 * Runs print jobs and the print, setup and file dialogs with a scripted user, then checks the
 * outcome, the device settings and the files written. The fixture ties a scripted report to a
 * device and puts the real dialogs in force, so device calls open them. Print runs the report's
 * beforePage hook while its progress box is up, which is where the cancel test acts. Tests that
 * depend on a certain printer set up a private print server first.
 */
#include "engine/printing/ptr_device.h"
#include "harness/controls.h"
#include "harness/dialogs.h"
#include "harness/private_print_server.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "harness/scripted_report.h"
#include "platform/os/file_identity.h"
#include "ui/prompts/dialog_prompts.h"
#include "ui/prompts/print_msg_dlg.h"
#include "ui/prompts/printer_dlg.h"

#include <QFileDialog>
#include <QMessageBox>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

struct PrintDialogs : testing::Test {
    ScratchDirectory folder;
    DialogPrompts dialogs;
    const ScopedPrompts prompts{dialogs};
    ScriptedReport report{3};
    // Keeps a pointer to report, so it is declared last and destroyed before it.
    PtrDevice device{nullptr, &report};
};

TEST_F(PrintDialogs, EveryWayToCloseTheBoxCancelsTheRunAndLeavesTheBoxUntilItEnds)
{
    const std::function<void(tsPrintMsgDlg&)> ways[] = {
        [](tsPrintMsgDlg& box) { Click(box, "CancelBtn"); },
        [](tsPrintMsgDlg& box) { Press(box, Qt::Key_Escape); },
        [](tsPrintMsgDlg& box) { box.close(); },
    };
    // No file dialog appears, so each run writes straight to the given name.
    device.PromptForFile = false;
    for (const auto& cancel : ways) {
        // Called from inside device.Print, so these checks run while the box is open. The hook
        // refers to the loop's cancel and is replaced in each round.
        report.beforePage = [&](PtrDevice&, int page) {
            auto& box = dynamic_cast<tsPrintMsgDlg&>(*device.PrintWindow());
            EXPECT_EQ(box.TextValue("PageNo"), QString("Page %1").arg(page));
            if (page == 2) {
                SaveImage(box, "progress");
                cancel(box);
            }
            // On page 2 this comes after the cancel, even after close(): the box may go only when
            // the run itself ends.
            EXPECT_TRUE(box.isVisible());
        };
        // A cancelled run still returns true; LastOutcome tells it from a delivered one.
        EXPECT_TRUE(device.Print({.printFile = folder.Path("out.pdf")}));
        EXPECT_EQ(device.LastOutcome(), RunOutcome::Cancelled);
        EXPECT_EQ(device.CurrentPageNumber(), 2);
    }
}

TEST_F(PrintDialogs, ThePrintFileIsOfferedAsAPdf)
{
    // Takes the base class because accept() is public in QDialog but protected in QFileDialog.
    // Accepting the offer unchanged turns ORDERS.PRN into ORDERS.pdf, the only file left in the
    // folder.
    const auto user = Drive<QFileDialog>([](QDialog& dialog) { dialog.accept(); });
    device.Print({.printFile = folder.Path("ORDERS.PRN")});
    EXPECT_EQ(device.LastOutcome(), RunOutcome::Delivered);
    EXPECT_THAT(folder.Entries(), testing::ElementsAre("ORDERS.pdf"));
}

TEST_F(PrintDialogs, ANameTypedForAnotherTypeIsToldOfOnceTheFileIsWritten)
{
    const QString typed = folder.Path("orders.txt");
    const auto user = Drive<QFileDialog>([&typed](QFileDialog& dialog) {
        dialog.selectFile(typed);
        static_cast<QDialog&>(dialog).accept();
    });
    QString told;
    // A second handler, for the message box that follows the file dialog. Print waits for it as
    // well, so told is filled when Print returns.
    const auto reader = Drive<QMessageBox>([&told](QMessageBox& box) {
        told = box.text();
        box.accept();
    });
    device.Print({.printFile = folder.Path("ORDERS.PRN")});
    EXPECT_EQ(device.LastOutcome(), RunOutcome::Delivered);
    EXPECT_EQ(told, typed + " gets a PDF document, not what its extension says.");
    // The typed name is kept, extension included; only the content is PDF.
    EXPECT_TRUE(folder.Read("orders.txt").startsWith("%PDF-"));
}

/// A file that is read, such as a table, is no place for a print job: the dialog says so, asks nothing about
/// replacing it, and stays open for another name.
TEST(PrintFile, RefusesAFileThatIsReadBeforeAskingToReplaceIt)
{
    const ScratchDirectory folder;
    const QString table = folder.Write("ORDERS.DBF", "rows");
    // Marks the table as a file that is read, which is the ground for refusing it.
    NoteInput(table);
    int questions = 0;
    auto replacing = Drive<QMessageBox>([&](QMessageBox& question) {
        ++questions;
        question.accept();
    });
    // The handler is there to count a replace question, yet none is expected, so its box staying
    // away must not fail the test.
    replacing.MayNotCome();
    const auto user = Drive<QFileDialog>([&](QFileDialog& dialog) {
        ChooseFile(dialog, table);
        EXPECT_TRUE(dialog.isVisible());
        ChooseFile(dialog, folder.Path("out.pdf"));
    });
    // Returns only after the second choice, because the refused table leaves the dialog open.
    EXPECT_EQ(GetPrintFileName(nullptr, folder.Path("PRINT.PRN")), folder.Path("out.pdf"));
    EXPECT_EQ(questions, 0);
    // This test puts no real dialogs in force, so the refusal lands in the shared recorder, with
    // the file's name in it.
    ASSERT_THAT(Prompted().messages, testing::SizeIs(1));
    EXPECT_THAT(Prompted().messages[0].text.toStdString(), testing::HasSubstr("ORDERS.DBF"));
    EXPECT_EQ(folder.Read("ORDERS.DBF"), "rows");
}

TEST_F(PrintDialogs, AllChoicesComeBackFromThePrintDialog)
{
    PrivatePrintServer server;
    server.AddQueue("Office");
    // An open end is shown as an empty field, not as a number.
    device.SetToPage(openEndedPage);
    const auto user = Drive<PrinterDlg>([](PrinterDlg& dialog) {
        EXPECT_EQ(dialog.TextValue("ToEdit"), "");
        Choose(dialog, "PrinterList", "Office");
        EXPECT_EQ(dialog.List("PaperList").CurrentValue(), int{PaperLetter});
        Choose(dialog, "PaperList", "A4");
        Choose(dialog, "BinList", "Manual");
        Type(dialog, "FromEdit", "2");
        Type(dialog, "ToEdit", "5");
        Type(dialog, "CopiesEdit", "3");
        // Collation starts switched on, so this click turns it off. Nothing here selects a page
        // range by button: typing the limits is enough to make PageNums true.
        for (const char* button : {"LandscapeBtn", "CollateBtn", "ToFileBtn", "OkBtn"})
            Click(dialog, button);
    });
    ASSERT_TRUE(device.ShowPrintDlg());
    EXPECT_EQ(device.PrinterName(), "Office");
    EXPECT_EQ(device.HPixelsPerInch(), 300);
    EXPECT_EQ(device.PaperSize(), PaperA4);
    EXPECT_EQ(device.DefaultPaperSource(), BinManual);
    EXPECT_EQ(std::tuple(device.FromPage(), device.ToPage(), device.Copies()), std::tuple(2, 5, 3));
    EXPECT_TRUE(device.LandScape() && device.PageNums() && device.Print2File() && !device.CollateCopies());
}

TEST_F(PrintDialogs, ABackwardRangeIsRefusedAndCancelChangesNothing)
{
    const auto user = Drive<PrinterDlg>([](PrinterDlg& dialog) {
        // The shared recorder replaces the real dialogs inside the handler, so the refusal is
        // noted and no message box waits for an answer.
        const ScopedPrompts noting(Prompted());
        // The end page is left at 1, so the range reads 7 to 1.
        Type(dialog, "FromEdit", "7");
        Click(dialog, "LandscapeBtn");
        Click(dialog, "OkBtn");
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "CancelBtn");
    });
    EXPECT_FALSE(device.ShowPrintDlg());
    EXPECT_EQ(Prompted().messages.size(), 1);
    // Landscape was clicked before the cancel, so this shows that the dialog's changes reach the
    // device only on acceptance.
    EXPECT_FALSE(device.LandScape() || device.PageNums());
    EXPECT_EQ(std::pair(device.FromPage(), device.ToPage()), std::pair(1, 1));
}

TEST_F(PrintDialogs, SetupReplacesAPrinterThatIsGoneAndKeepsWhatTheUserLeftAlone)
{
    PrivatePrintServer server;
    server.AddQueue("Office");
    ASSERT_TRUE(device.SetPrinterByName("Office"));
    device.SetPaperSize(PaperUserDefined);
    // The width is in tenths of a millimetre: 1016 is 101.6 mm, the 4 inches expected after the
    // dialog.
    device.SetPaperWidth(1016);
    // The device still names Office when the dialog opens, so the dialog has to start on another
    // printer.
    server.RemoveQueue("Office");

    const std::uint32_t flags = device.PrintDlgFlags();
    const auto user = Drive<PrinterDlg>([](PrinterDlg& dialog) {
        EXPECT_FALSE(dialog.HasControl("CopiesEdit"));
        EXPECT_EQ(dialog.TextValue("PrinterList"), "Tessaly PDF");
        Click(dialog, "OkBtn");
    });
    EXPECT_TRUE(device.ShowSetupDlg());
    EXPECT_EQ(device.PaperWidthInches(), 4);
    // Setup shows a reduced form of the print dialog, without copies; whatever selects that form
    // must not remain in the device's flags.
    EXPECT_EQ(device.PrintDlgFlags(), flags);
}

} // namespace
} // namespace tessaly::test
