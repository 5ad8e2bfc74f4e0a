#include "engine/printing/printer_settings.h"

#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "engine/support/texts/printing.h"
#include "harness/private_print_server.h"

#include <QBuffer>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

QByteArray Saved(const PrinterSettings& settings)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    RecordWriter file(buffer);
    file.SetScrambling(true);
    settings.ExportCfg(file);
    return buffer.data();
}

PrinterSettings Loaded(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    RecordReader file(buffer);
    file.SetScrambling(true);
    PrinterSettings settings;
    settings.ImportCfg(file);
    EXPECT_EQ(file.BytesLeft(), 0);
    return settings;
}

/// Landscape Legal from the manual bin, with private bytes of the driver and a comma in one margin.
QByteArray StoredRecord(const QByteArray& names)
{
    const DevMode settings{.dmFields = FieldOrientation | FieldPaperSize | FieldDefaultSource,
                           .dmOrientation = OrientationLandscape,
                           .dmPaperSize = PaperLegal,
                           .dmDefaultSource = BinManual};
    return "00  163" + settings.ToBlock() + "private" + StoredNumber(names.size(), 5) + names +
           "     0.500     0,750     0.250     1.250";
}

QByteArray RecordFor(const QString& printer)
{
    return StoredRecord(DevNames{printer, "winspool", "LPT1:"}.ToBlock());
}

TEST(PrinterSettings, PaperSizeFollowsCodeAndOrientation)
{
    const struct {
        int code;
        bool landscape;
        double width, length;
    } cases[] = {
        {PaperA4, false, 8.268, 11.693},
        {PaperA4, true, 11.693, 8.268},
        {PaperUserDefined, false, 4, 6},
        {PaperUserDefined, true, 4, 6},
        {25, true, 11, 8.5},
        {66, true, 594 / 25.4, 420 / 25.4},
        {300, false, 8.5, 11},
        {300, true, 8.5, 11},
    };
    PrinterSettings settings;
    settings.SetPaperWidth(1016);
    settings.SetPaperLength(1524);
    for (const auto& [code, landscape, width, length] : cases) {
        settings.SetPaperSize(code);
        settings.SetLandScape(landscape);
        EXPECT_NEAR(settings.PaperWidthInches(), width, 1e-6) << code;
        EXPECT_NEAR(settings.PaperLengthInches(), length, 1e-6) << code;
    }
}

TEST(PrinterSettings, ThePrintAreaIsThePaperLessItsMargins)
{
    PrinterSettings settings;
    settings.SetLogPixelsPerInchX(96);
    settings.SetLogPixelsPerInchY(120);
    EXPECT_EQ(QSize(settings.LogPaperWidth(), settings.LogPaperLength()), QSize(816, 1320));
    EXPECT_EQ(QSize(settings.LogPrintAreaWidth(), settings.LogPrintAreaLength()), QSize(624, 1080));

    settings.SetLeftMargin(9);
    EXPECT_EQ(settings.LogPrintAreaWidth(), -144);
}

TEST(PrinterSettings, MembersThatThePrinterDoesNotHonourReadAsDefaults)
{
    PrinterSettings settings = Loaded(RecordFor("Tessaly PDF"));
    settings.SetCopies(3);
    settings.SetPrintQuality(300);
    EXPECT_EQ(settings.Copies(), 1);
    EXPECT_EQ(settings.XPrinterRes(), 0);
    EXPECT_EQ(settings.PaperWidth(), 0);

    settings.GetDefaultPrinter();
    settings.SetCopies(3);
    settings.SetPrintQuality(-4);
    EXPECT_EQ(settings.Copies(), 3);
    EXPECT_EQ(settings.PrintQuality(), -4);
    EXPECT_EQ(settings.XPrinterRes(), 0);
}

TEST(PrinterSettings, APrinterIsChosenByNameOrPortAndBringsItsOwnSettings)
{
    PrivatePrintServer server;
    server.AddQueue("Office");
    PrinterSettings settings;
    settings.SetLandScape(true);

    EXPECT_FALSE(settings.SetPrinterByName("Off"));
    EXPECT_FALSE(settings.SetPrinterByName("Office", "lpt9:"));
    EXPECT_FALSE(settings.SetPrinterTo("Annex", "CUPS", "cups:Office"));
    EXPECT_TRUE(settings.LandScape());

    EXPECT_TRUE(settings.SetPrinterByName("office "));
    EXPECT_EQ(settings.PrinterName(), "Office");
    EXPECT_EQ(settings.PaperSize(), PaperA4);
    EXPECT_FALSE(settings.LandScape());
    EXPECT_EQ(settings.HPixelsPerInch(), 300);
    settings.SetPaperSize(settings.GetPaperSizes().at(2).number);
    EXPECT_EQ(settings.Geometry().paperInches, QSizeF(4, 2));

    EXPECT_TRUE(settings.SetPrinterByPort("file:"));
    EXPECT_EQ(settings.PrinterName(), "Tessaly PDF");
}

TEST(PrinterSettings, TheDefaultPrinterIsTakenWithOrWithoutTheSettings)
{
    PrivatePrintServer server;
    server.AddQueue("Office");
    server.MakeDefault("Office");
    PrinterSettings settings;
    ASSERT_TRUE(settings.SetPrinterByName("Tessaly PDF"));
    settings.SetLandScape(true);

    EXPECT_TRUE(settings.SetPrinterToDefault());
    EXPECT_EQ(settings.PrinterName(), "Office");
    EXPECT_TRUE(settings.LandScape());

    ASSERT_TRUE(settings.SetPrinterByName("Tessaly PDF"));
    settings.SetLandScape(true);
    EXPECT_TRUE(settings.GetDefaultPrinter());
    EXPECT_EQ(settings.PrinterName(), "Office");
    EXPECT_FALSE(settings.LandScape());
}

TEST(PrinterBlock, AStoredPrinterIsMatchedAgainstTheInstalledOnes)
{
    PrivatePrintServer server;
    server.AddQueue("Annex");
    server.AddQueue("Office-2");
    server.MakeDefault("Annex");

    const struct {
        QByteArray record;
        QString printer;
        int paper, bin;
    } cases[] = {
        {RecordFor("OFFICE-2"), "OFFICE-2", PaperLegal, BinManual},
        {RecordFor("office"), "Office-2", PaperA4, BinAuto},
        {RecordFor("Gone"), "Annex", PaperLegal, BinAuto},
        {StoredRecord("\xff\xff\xff\xff\xff\xff\xff\xffOffice-2"), "Annex", PaperLegal, BinAuto},
        {StoredRecord(""), "Annex", PaperLegal, BinAuto},
    };
    for (const auto& [record, printer, paper, bin] : cases) {
        const PrinterSettings settings = Loaded(record);
        EXPECT_EQ(settings.PrinterName(), printer);
        EXPECT_EQ(settings.PaperSize(), paper) << qPrintable(printer);
        EXPECT_EQ(settings.LandScape(), paper == PaperLegal) << qPrintable(printer);
        EXPECT_EQ(settings.DefaultPaperSource(), bin) << qPrintable(printer);
        EXPECT_THAT(settings.aMargins, testing::ElementsAre(0.75, 0.5, 1.25, 0.25));
    }
}

TEST(PrinterBlock, IsSavedAsItWasReadWhileThePrinterStays)
{
    QByteArray record = RecordFor("tessaly pdf");
    EXPECT_EQ(Saved(Loaded(record)), record.replace("0,750", "0.750"));
    EXPECT_FALSE(Saved(Loaded(RecordFor("Gone"))).contains("private"));
    EXPECT_EQ(Saved(Loaded("00    0")), Saved(PrinterSettings()));
}

TEST(PrinterBlock, ASizeThatCannotBeIsAnError)
{
    for (const QByteArray& record :
         {QByteArray("00   -1"), QByteArray("00  156short"), RecordFor("HP").replace(7 + 163, 5, "99999")}) {
        Error raised;
        EXPECT_FALSE(Protected([&] { Loaded(record); }, [&](const Error& error) { raised = error; }));
        EXPECT_EQ(raised.Description, tsLangString(Text::PrinterBlockDamaged));
    }
}

TEST(PrinterBlock, AFailedWriteBreaksOffTheSave)
{
    QFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    RecordWriter file(full);
    EXPECT_THROW(PrinterSettings().ExportCfg(file), WriteFailure);
}

} // namespace
} // namespace tessaly::test
