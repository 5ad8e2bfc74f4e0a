/*
 * Checks which printers are listed, which is the default, and what is known of one. The built-in
 * PDF printer is there without any print server; with one, its queues are listed ahead of it.
 * Tests that need queues start a PrivatePrintServer and add them before they ask.
 */
#include "platform/spooler/printers.h"

#include "harness/private_print_server.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(Printers, WithoutAServerThereIsStillTheBuiltInOne)
{
    ForgetPrinters();
    EXPECT_THAT(InstalledPrinters(), ElementsAre(Field(&DevNames::name, "Tessaly PDF")));
    EXPECT_EQ(DefaultPrinter().name, "Tessaly PDF");
    EXPECT_FALSE(CapabilitiesOf("Office"));

    // The name is found in spite of its case and the blank in front.
    const auto printer = CapabilitiesOf(" tessaly pdf");
    ASSERT_TRUE(printer);
    // Sizes are in tenths of a millimetre. One unit of tolerance covers rounding from inches: an
    // envelope 4.125 inches wide measures 1047.75.
    for (const auto& [code, width, length] :
         {std::tuple{1, 2159, 2794}, {9, 2100, 2970}, {20, 1048, 2413}, {66, 4200, 5940}}) {
        const PaperRow* paper = printer->FindPaper(code);
        ASSERT_TRUE(paper) << code;
        EXPECT_NEAR(paper->width, width, 1) << code;
        EXPECT_NEAR(paper->length, length, 1) << code;
    }
}

TEST(Printers, QueuesComeFirstAndTheDefaultIsTheServers)
{
    PrivatePrintServer server;
    server.AddQueue("Annex");
    server.AddQueue("Office");
    EXPECT_THAT(InstalledPrinters(),
                ElementsAre(Field(&DevNames::name, "Annex"), Field(&DevNames::port, "cups:Office"),
                            Field(&DevNames::name, "Tessaly PDF")));
    // Until the server names a default, the built-in printer is it, although queues exist.
    EXPECT_EQ(DefaultPrinter().name, "Tessaly PDF");

    server.MakeDefault("Office");
    EXPECT_EQ(DefaultPrinter().name, "Office");
}

TEST(Printers, AQueueTellsItsPapersBinsAndSettings)
{
    PrivatePrintServer server;
    server.AddQueue("Office");
    const auto printer = CapabilitiesOf("office");
    ASSERT_TRUE(printer);

    EXPECT_THAT(printer->papers,
                ElementsAre(Field(&PaperRow::number, PaperLetter), Field(&PaperRow::number, PaperA4),
                            Field(&PaperRow::name, "101.6 x 50.8 mm"),
                            Field(&PaperRow::number, PaperUserDefined)));
    // Four by two inches is no numbered paper here, so the row gets a number from the printer's
    // own range and is named by its size.
    EXPECT_GE(printer->papers[2].number, PaperFirstOfPrinter);
    EXPECT_THAT(printer->bins,
                ElementsAre(Field(&BinRow::number, BinAuto), Field(&BinRow::number, BinUpper),
                            Field(&BinRow::number, BinManual), Field(&BinRow::name, "Tray 3")));
    EXPECT_EQ(printer->smallestPaper, (Dimension{508, 508}));
    EXPECT_EQ(printer->largestPaper, (Dimension{3048, 5080}));
    EXPECT_EQ(printer->dotsPerInchX, 300);
    // Letter is first in the list, so A4 must come from the queue's default and not from the order
    // of papers.
    EXPECT_EQ(printer->ownSettings.dmPaperSize, PaperA4);
}

} // namespace
} // namespace tessaly::test
