/*
 * Checks that a report survives being written and read, mostly by saving it, loading the bytes
 * into a second document and comparing what that one saves with the first bytes. The reports come
 * from the samples, from a builder that uses many kinds of section and object, and from records
 * put together by hand for older, scrambled or damaged files. Later tests make reading or saving
 * fail, and look at the messages recorded by the prompts and at the file that was there before.
 */
#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/drawobjects/ellipse.h"
#include "engine/drawobjects/fixed_field.h"
#include "engine/drawobjects/line.h"
#include "engine/drawobjects/picture.h"
#include "engine/graphs/graph_fixture.h"
#include "engine/model/fixed_names.h"
#include "engine/model/report_observer.h"
#include "engine/model/stored_pieces.h"
#include "engine/support/errors.h"
#include "engine/support/files.h"
#include "engine/support/language.h"
#include "engine/support/scrambler.h"
#include "engine/support/texts/datasources.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/model.h"
#include "harness/cross_tab_builder.h"
#include "harness/full_disk.h"
#include "harness/locations.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Returns nothing because the fatal assertion on the picture needs a void function. Should it
// fail, the rest of the report is not built, and the caller goes on with what there is.
void BuildEveryKind(ReportDocument& report)
{
    report.cReportTitle = "Grüße für 5 €";
    report.lSupport1ofN = true;
    report.nHGrid = 0.125;

    tsSection& customers = AddSection(report, "CUSTOMER.DBF");
    customers.aMargins = {0.5, 0.75, 1.25, 1.5};
    customers.nPaperBin = 4;
    RelateTable(*customers.DataSource()->oPrimary, "ORDERS.DBF", "ORDERS.CUSTNO", "CUSTOMER.CUSTNO");
    customers.SetSortOrder("CUSTOMER.COMPANY DESC", false);
    AddGroup(customers, "Town", "CUSTOMER.CITY");
    AddVariable(customers, "Count", "0", "Count + 1", "Town");
    AddVariable(customers, "OnPage", "0", "OnPage + 1", RESET_AT_PAGE());
    Band(customers, GroupHeaderType(0)).lPrintEveryPage = true;

    tsBand& body = FixedBand(customers, BandType::Body, 120);
    body.cEjectWhen = "Count > 9";
    AddText(body, "Confidential");
    AddField(body, "CUSTOMER.COMPANY", {10, 20, 200, 20}, "@!");
    AddObject<tsRectangle>(body, {0, 40, 50, 50}).Rounded = true;
    AddObject<tsEllipse>(body, {60, 40, 50, 50});
    // The negative width and height make the line run up and to the left, from 200, 90 to 120, 40,
    // and the signs have to survive saving.
    AddObject<tsLine>(body, {200, 90, -80, -50});
    auto& logo = AddObject<tsPicture>(Band(customers, BandType::Background), {0, 0, 64, 64});
    ASSERT_TRUE(logo.LoadImageFromFile(SourcePath("samples/data/LOGO.BMP")));
    logo.lEmbedPicture = true;

    tsSection& inner = AddEmbeddedSection(body, "ITEMS.DBF", {300, 0, 288, 96});
    AddEmbeddedSection(Band(inner, BandType::Body), "PRODUCTS.DBF", {0, 0, 96, 48});
    tsSection& labels = AddTriggeredSection(customers, "PRODUCTS.DBF", "CUSTOMER.CUSTNO");
    labels.cColLabelName = "Address labels";
    labels.nColCount = 3;
    AddField(Band(labels, BandType::Body), "1");
    AddObject<tsFixedField>(Band(labels, BandType::Body), {0, 20, 50, 20}).DisplayText = "Fixed";

    const CrossTabSpec byCarrier{"ORDERS.DBF", "ORDERS.CUSTNO", "ORDERS.SHIPVIA", "ORDERS.AMOUNT"};
    AddCrossTab(report, byCarrier);
    tsSection& charts = AddSection(report, "ORDERS.DBF");
    GiveOwnTable(AddGraph(charts, "ORDERS.SHIPVIA", {"ORDERS.AMOUNT"}), charts, "ITEMS.DBF");
    AddEmbeddedCrossTab(Band(charts, BandType::PageHeader), {0, 0, 400, 40}, byCarrier);

    // The title section is added after the others but takes its place as the first, which moves
    // the numbers of the sections built before it up by one.
    AddField(Band(AddTitleSection(report), BandType::Body), "Count");
    AddEmbeddedSection(Band(AddSummarySection(report), BandType::Body), "ITEMS.DBF", {0, 0, 96, 48});
}

/// Each section's class and the number of its parent.
QStringList Outline(const ReportDocument& report)
{
    // Section numbers begin at 1, which leaves 0 free to stand for a section without a parent.
    QStringList lines;
    for (const tsSection* section : report.Sections())
        lines << QString("%1 in %2")
                     .arg(section->ClassName())
                     .arg(section->oParSection ? section->oParSection->SectionNo() : 0);
    return lines;
}

TEST(ReportFile, SamplesLoadCompileAndSaveStably)
{
    for (const char* name :
         {"credit-limits", "large-orders", "mailing-labels", "order-cards", "order-list", "payment-status",
          "product-leaflets", "product-notes", "quarterly-sales", "sales-by-region", "small-accounts",
          "statements", "stock-valuation", "sql-orders"}) {
        SCOPED_TRACE(name);
        ReportDocument report;
        ASSERT_TRUE(ReadSample(report, name)) << Prompted().Shown().join('\n').toStdString();
        // The bytes are taken before the report connects to its data, so nothing that connecting
        // changes can get into the comparison.
        const QByteArray saved = Saved(report);
        // The data source of this sample is an SQL query, and the test sets up no database for it
        // to connect to.
        if (QByteArray(name) != "sql-orders") {
            EXPECT_TRUE(report.Connect2Source());
        }
        ASSERT_THAT(Prompted().Shown(), IsEmpty());

        ReportDocument again;
        Load(again, saved);
        EXPECT_EQ(Saved(again), saved);
    }
}

TEST(ReportFile, WritesTheSameBytesAsTheWriterOfTheSamples)
{
    // These samples store no printer, whereas we always store one.
    const qsizetype headerSize = reportSignatureSize + Count(0).size() + ScreenAndPrinter().size();
    for (const QString name : {"order-cards", "sales-by-region", "statements", "sql-orders"}) {
        const QByteArray sample = ReadFile(SourcePath("samples/" + name + ".rpt"));
        ReportDocument report;
        Load(report, sample);
        // The two files differ in length at the front because of the printer, so they are compared
        // from the end: everything in the sample after its header must close the saved file byte
        // for byte.
        EXPECT_TRUE(Saved(report).endsWith(sample.mid(headerSize))) << qPrintable(name);
    }
}

TEST(ReportFile, EveryKindOfSectionAndObjectSurvivesSaving)
{
    // The empty password leaves the file readable, and the other one makes the same report go
    // through encryption on the way out and in again.
    for (const QByteArray password : {"", "open sesame"}) {
        const ScratchDirectory folder;
        ReportDocument report;
        BuildEveryKind(report);
        SetPassword(report, password);
        // The bands are given their positions before the first write, since the second file is
        // compared with the first byte for byte.
        for (tsSection* section : report.Sections())
            section->CalcBandPosition();
        ASSERT_TRUE(report.WriteRpt2File(folder.Path("first.rpt")));

        ReportDocument read;
        read.cRptFile = folder.Path("first.rpt");
        ASSERT_TRUE(read.ReadReport());
        ASSERT_TRUE(read.WriteRpt2File(folder.Path("second.rpt")));

        EXPECT_EQ(folder.Read("second.rpt"), folder.Read("first.rpt"));
        // The text of the body must be found in the plain file and must not be found in the
        // protected one.
        EXPECT_EQ(folder.Read("first.rpt").contains("Confidential"), password.isEmpty());
        EXPECT_EQ(read.cReportTitle, report.cReportTitle);
        EXPECT_EQ(read.SectionNo(), 1);
        // Numbers count from 1 in the order of the list. The customers are section 2, so their
        // embedded section (3) and their triggered one (5) name 2, while the section inside the
        // embedded one (4) names 3. The charts are 7 and the summary 9.
        EXPECT_THAT(Outline(read),
                    ElementsAre("tsTitleSection in 0", "tsSection in 0", "tsEmbeddedSection in 2",
                                "tsEmbeddedSection in 3", "tsSection in 2", "tsCrossTabSection in 0",
                                "tsSection in 0", "tsEmbeddedCTSection in 7", "tsSummarySection in 0",
                                "tsEmbeddedSection in 9"));
        // Sections() counts from 0, so the summary, number 9, is at index 8.
        EXPECT_EQ(read.SummarySection(), read.Sections()[8]);
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

/// The page setup takes any margins and any custom paper, and the print area that the background band and a
/// title section's band stand for may then be negative or far taller than a band's record holds.
TEST(ReportFile, ASectionWhosePrintAreaIsNegativeOrHugeSavesAndReadsBack)
{
    // Measures in inches. A page of 11 with margins of 6 and 7 leaves a print area of -2, and one
    // of 99,999 with two margins of a half leaves 99,998, which is 9,599,808 pixels at 96 to the
    // inch.
    struct Page {
        double length, top, bottom;
    };
    for (const auto [length, top, bottom] :
         {Page{11, 999'999, 999'999}, Page{11, 6, 7}, Page{99'999, 0.5, 0.5}, Page{999'999, 0, 0}}) {
        const ScratchDirectory folder;
        ReportDocument report;
        // The title section's band and the background band both follow the print area, so each
        // kind of section is given the same extreme page.
        for (tsSection* section : {&AddTitleSection(report), &AddSection(report)}) {
            section->nPaperLength = length;
            section->aMargins = {top, 1, bottom, 1};
            section->CalcBandPosition();
        }
        ASSERT_TRUE(report.WriteRpt2File(folder.Path("first.rpt"))) << length << " " << top;

        ReportDocument read;
        read.cRptFile = folder.Path("first.rpt");
        ASSERT_TRUE(read.ReadReport());
        ASSERT_TRUE(read.WriteRpt2File(folder.Path("second.rpt")));
        EXPECT_EQ(folder.Read("second.rpt"), folder.Read("first.rpt"));
        // Index 0 is the title section, so the section with the ordinary body comes second.
        const tsSection& body = *read.Sections()[1];
        EXPECT_EQ(body.nPaperLength, length);
        EXPECT_THAT(body.aMargins, ElementsAre(top, 1, bottom, 1));
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(ReportFile, AProtectedQueryKeepsItsStatementAndLoginHidden)
{
    ReportDocument report;
    ASSERT_TRUE(ReadSample(report, "sql-orders"));
    auto* query = dynamic_cast<tsSQLQuery*>(report.Section()->DataSource()->oPrimary.get());
    ASSERT_NE(query, nullptr);
    // The login is put in before the password is set and the report saved, so that the file has a
    // user and a password of its own to hide.
    query->SetStoredLogin({"clerk", "s3cret"});
    SetPassword(report, "ledger");

    const QByteArray saved = Saved(report);
    // Besides the login, the list has names from the statement and the class name of the query's
    // table, so the structure of the data source has to be unreadable too, not just its values.
    for (const QByteArray hidden : {"clerk", "s3cret", "customer", "region", "tsSQLTable"})
        EXPECT_FALSE(saved.contains(hidden)) << hidden.constData();

    ReportDocument read;
    Load(read, saved);
    // Saving what was read gives the same bytes again, so the password must have come back with
    // the report and the encryption must give equal output for equal input.
    EXPECT_EQ(Saved(read), saved);
    const auto* again = dynamic_cast<const tsSQLQuery*>(read.Section()->DataSource()->oPrimary.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->StoredLogin().userId, "clerk");
    EXPECT_EQ(again->StoredLogin().password, "s3cret");
    EXPECT_EQ(again->cSQLWhere, query->cSQLWhere);
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(ReportFile, ScalesToThisScreenButNotTheCaptionStrips)
{
    ReportDocument designed;
    // A report designed at 120 pixels to the inch is read on a screen of 96, so its measures are
    // multiplied by 0.8.
    designed.nHPixelsPerInch = 120;
    designed.nVPixelsPerInch = 120;
    tsSection& parent = AddSection(designed);
    AddText(Band(parent, BandType::Body), "", {120, 10, 240, 30});
    AddText(Band(AddTriggeredSection(parent, {}, {}), BandType::Body), "", {0, 0, 10, 30});

    ReportDocument report;
    Load(report, Saved(designed));

    const tsBand& body = Band(*report.Section(), BandType::Body);
    // The canvas from 66 to 113 is 48 pixels high, and the caption strip below it ends 18 pixels
    // further, at 131. Scaled, the strip would have only about 14.
    EXPECT_EQ(std::tuple(body.nCanvasTop, body.nCanvasBottom, body.nPosition), std::tuple(66, 113, 131));
    // 120 becomes 96, 240 becomes 192 and 30 becomes 24. The top of 10 becomes 8, counted from the
    // top of the band at 66.
    EXPECT_EQ(body.aObjList[0]->oBoundingBox, BoundingBox(96, 66 + 8, 192, 24));

    tsBand& childBody = Band(*report.Sections()[1], BandType::Body);
    childBody.PrintInit();
    EXPECT_EQ(childBody.nWhiteSpace, 24);
}

TEST(ReportFile, ReadsOlderRecordsWithOnlyTheFieldsTheyHad)
{
    // The same conditions are appended to all four bands, to show which of them each kind of band
    // takes over and which it drops.
    const QByteArray conditions = "|Y|a|Y|b|Y";
    ReportDocument report;
    Load(report, Version2File({.bands = {StoredBand("00", "-1|66|65|0|N|Kopf" + conditions),
                                         StoredBand("01", "0|38|103|70|Y|By town" + conditions,
                                                    {StoredRectangle("5|72|30|10")}),
                                         StoredBand("02", "500|38|141|104|N|" + conditions),
                                         StoredBand("03", "1000|-9|0|160|N|" + conditions)}}));

    const tsSection& section = *report.Section();
    const auto settings = [&](int index) {
        const tsBand& band = *section.aBands.at(index);
        return std::tuple(band.nCanvasHeight, band.cCaption, band.lForceEject, band.cPrintWhen,
                          band.lPrintEveryPage);
    };
    // The page header takes neither the stored caption Kopf nor the conditions, and the body gets
    // its standard caption for the empty one. The heights 66 and 38 of the first two bands are
    // read 18 less, the body keeps its 38, and the negative height becomes 0. Only the fourth band
    // keeps the last Y.
    EXPECT_EQ(settings(0), std::tuple(48, "Page Header", false, "", false));
    EXPECT_EQ(settings(1), std::tuple(20, "By town", true, "b", false));
    EXPECT_EQ(settings(2), std::tuple(38, "Body", true, "b", false));
    EXPECT_EQ(settings(3), std::tuple(0, "", true, "b", true));
    // The second band is stored as starting at 70, but the first one ends at 65, so it is laid out
    // from 66. Its object moves by the same 4 pixels, from 72 to 68.
    EXPECT_EQ(section.aBands[1]->aObjList[0]->Origin(), QPoint(5, 68)) << "moves up with its band";

    EXPECT_THAT(section.aMargins, ElementsAre(1, 0.5, 2, 0.75));
    EXPECT_EQ(section.cColLabelName, USERDEFINED_REPORT());
    EXPECT_NE(section.nPaperBin, 4);
    EXPECT_TRUE(section.lHdrFtrBands);
    EXPECT_FALSE(report.lSupport1ofN);
}

TEST(ReportFile, ReadsAScrambledSignature)
{
    // Each piece is scrambled by itself and not the file as one run, so the reader can undo a
    // count before it knows how long the next piece is.
    const auto scrambled = [](const QByteArray& piece) { return Encrypt(piece, odbc_key2()); };
    // Six letters and the byte that ends the field make 7, the count that is written before them.
    const QByteArray settings = "Hidden\1";
    ReportDocument report;
    Load(report, scrambled("TSW_V02.001_RPT_FILE") + scrambled(scrambled(Count(5 + 3))) +
                     scrambled(scrambled("abc")) + scrambled(Count(96, 5)) + scrambled(Count(96, 5)) + "00" +
                     Count(0, 5) + scrambled(Count(7)) + scrambled(settings) + scrambled(Count(0)));

    // The password is scrambled twice in the file and reading undoes one layer only, so the
    // document holds it scrambled, as the designer's prompt in a later test expects it. Its stored
    // length is 5 more than its 3 characters.
    EXPECT_EQ(report.cReportPassword, scrambled("abc"));
    EXPECT_EQ(report.cReportTitle, "Hidden");
}

TEST(ReportFile, VariablesKeepTheirValuesWhenANamelessOneIsDropped)
{
    ReportDocument report;
    // The first variable has a blank for a name and is dropped. A and B must keep 2 and 3, which
    // gives 2 * 10 + 3 = 23; had each taken the value of the one before it, the result would be
    // 12.
    Load(report, Version2File({.variables = {"00" + Fields(" |Page|1|1|"), "00" + Fields("A|Page|2|2|"),
                                             "00" + Fields("B|Report|3|3|")}}));
    ASSERT_TRUE(report.Connect2Source());

    EXPECT_EQ(report.Section()->VariableCount(), 2);
    EXPECT_EQ(report.Section()->ExpBlk("A * 10 + B")().AsInt(), 23);
}

TEST(ReportFile, TheDesignerAsksForThePasswordAndConnects)
{
    // One object serves as observer and as prompts, and both have to be in force before the sample
    // is read. It is declared ahead of the report, so it outlives the document that points to it.
    struct Designer final : ReportObserver, Prompts {
        bool AskReportPassword(QWidget*, const QByteArray& password) override
        {
            return Decrypt(password, odbc_key2()) == typed;
        }
        QByteArray typed = "guess";
    } designer;
    const ScopedPrompts prompts(designer);
    ReportDocument report;
    report.SetObserver(&designer);

    // A wrong password ends the reading without any section left behind, and the same document can
    // then be read again.
    EXPECT_FALSE(ReadSample(report, "credit-limits"));
    EXPECT_THAT(report.Sections(), IsEmpty());

    designer.typed = "ledger";
    EXPECT_TRUE(ReadSample(report, "credit-limits"));
    // Nothing here calls Connect2Source, so with this observer the reading itself must have
    // connected the report.
    EXPECT_TRUE(report.lConnected);
}

TEST(ReportFile, EveryPrefixIsRefused)
{
    ReportDocument report;
    for (const char* name :
         {"order-cards", "statements", "credit-limits", "small-accounts", "sql-orders", "quarterly-sales"}) {
        const QByteArray whole = ReadFile(SourcePath("samples/" + QString(name) + ".rpt"));
        // The cuts run from an empty file to one that lacks only its last byte. Each must end in
        // an Error, so no shortened file may pass for a smaller report.
        for (qsizetype size = 0; size < whole.size(); ++size) {
            ASSERT_THROW(Load(report, whole.first(size)), Error) << name << " cut to " << size;
            // A load that fails part of the way can leave sections behind, which are cleared
            // before the next one.
            report.DestroySections();
        }
    }
}

TEST(ReportFile, DamageIsReportedWithWhatWasBeingRead)
{
    const QByteArray head = "TSW_V02.000_RPT_FILE" + ScreenAndPrinter();
    const auto withObject = [](const QByteArray& object) {
        return Version2File({.bands = {StoredBand("03", "500|48|47|0|N|", {object})}});
    };
    // The first five bytes of an object's record are its type. Here they are exchanged for another
    // one that is followed by a section, so that a plain section can be put where it is not
    // allowed.
    const QByteArray frame = StoredRectangle("0|0|9|9").replace(0, 5, Count(7, 5)) + "01";
    // Each round wraps the section so far as the only child of a new one, which gives 201 levels.
    // The reader has to refuse such a depth as damage instead of following it down.
    StoredSection nested;
    for (int depth = 0; depth < 200; ++depth)
        nested = {.children = {nested.Bytes()}};

    // Each case pairs a file with the step that the message must name and the cause. Among them
    // are a negative and a huge count, text where a number belongs, bytes left over after a count
    // of no sections, and classes that exist but may not stand in that place.
    const struct {
        QByteArray file;
        TextId state;
        TextId cause;
    } cases[] = {
        {"%PDF-1.4 and so on, for a good many bytes", Text::ReadingFileHeader, Text::NotAReportFile},
        {"TSW_V02.001_RPT_FILE" + Encrypt(Count(5), "another key"), Text::ReadingFileHeader,
         Text::WrongReportKey},
        {Version2File({}, 0), Text::ReadingFileHeader, Text::ReportFileDamaged},
        {head + Count(-1), Text::ReadingSettings, Text::ReportFileDamaged},
        {head + Fields("") + Count(2'000'000'000), Text::ReadingSection, Text::ReportFileDamaged},
        {head + "       nan" + Fields("Title|"), Text::ReadingSettings, Text::ReportFileDamaged},
        {head + Fields("Title|") + "        x1" + StoredSection().Bytes(), Text::ReadingSection,
         Text::ReportFileDamaged},
        {head + Fields("Title|") + Count(0) + StoredSection().Bytes(), Text::ReadingSection,
         Text::ReportFileDamaged},
        {Version2File(nested), Text::ReadingSection, Text::ReportFileDamaged},
        {Version2File({.className = "tsDataSource"}), Text::ReadingSection, Text::UnknownSectionClass},
        {Version2File({.className = "tsEmbeddedSection"}), Text::ReadingSection, Text::UnknownSectionClass},
        {Version2File({.children = {StoredSection{.className = "tsTitleSection"}.Bytes()}}),
         Text::ReadingSection, Text::UnknownSectionClass},
        {withObject(frame + StoredSection().Bytes()), Text::ReadingField, Text::UnknownSectionClass},
        {Version2File({.dataSource = "Y" + Sized("tsSection", 5)}), Text::ReadingDataSource,
         Text::UnknownDataSourceClass},
        {withObject(Count(99, 5)), Text::ReadingBand, Text::UnknownObjectType},
    };
    const ScratchDirectory folder;
    for (const auto& [file, state, cause] : cases) {
        ReportDocument report;
        report.cRptFile = folder.Write("damaged.rpt", file);
        Prompted().errors.clear();

        EXPECT_FALSE(report.ReadReport());
        ASSERT_EQ(Prompted().errors.size(), 1);
        EXPECT_THAT(Prompted().errors[0].toStdString(),
                    testing::HasSubstr((tsLangString(state) + ": \r\r" + tsLangString(cause)).toStdString()));
        EXPECT_THAT(Prompted().errors[0].toStdString(),
                    testing::HasSubstr("damaged.rpt\", the record at byte"));
        // The state has to be cleared after a failure too, or a later error would be reported
        // under the step that failed here.
        EXPECT_EQ(TessalyState(), TextId());
    }
}

TEST(ReportFile, AFailedSaveLeavesThePreviousFile)
{
    const ScratchDirectory folder;
    const QString path = folder.Write("kept.rpt", "the previous version");
    ReportDocument report;
    // Cyrillic text makes the save fail, and the message has to quote it so that the user can find
    // it.
    AddText(Band(AddSection(report), BandType::Body), "Привет");

    EXPECT_FALSE(report.WriteRpt2File(path));

    EXPECT_EQ(folder.Read("kept.rpt"), "the previous version");
    // No partly written file may stay beside the old one.
    EXPECT_THAT(folder.Entries(), ElementsAre("kept.rpt"));
    ASSERT_EQ(Prompted().messages.size(), 1u);
    EXPECT_TRUE(Prompted().messages[0].text.contains("Привет"));

    // On Linux every write to this device fails as if the disk were full.
    EXPECT_FALSE(ReportDocument().WriteRpt2File("/dev/full"));
}

TEST(ReportFile, ASaveToAFullDiskNamesTheCause)
{
    // The disk fills up on the way, or only with the last bytes when the file is saved.
    for (auto [comments, filler] : {std::pair{100'000, 0}, {10'000, 60'000}}) {
        const ScratchDirectory folder;
        ReportDocument report;
        report.cReportComments = QString(comments, u'x');
        AddText(Band(AddSection(report), BandType::Body), "Full");

        const auto result = FullDisk::Run(folder.Path(), [&] {
            // Both files are made inside the run, so that they take up room on the small disk. The
            // conditions are joined into one answer, which the run passes back as Held if it is
            // true.
            const QString path = folder.Write("kept.rpt", "the previous version");
            folder.Write("filler", QByteArray(filler, 'f'));
            return !report.WriteRpt2File(path) && Prompted().messages.size() == 1 &&
                   Prompted().messages[0].text.endsWith("\rNo space left on device") &&
                   folder.Read("kept.rpt") == "the previous version";
        });
        // Skipping leaves the whole test, so the second case is not tried either.
        if (result == FullDisk::Unavailable)
            GTEST_SKIP() << "no file system can be mounted here";
        EXPECT_EQ(result, FullDisk::Held) << comments;
    }
}

TEST(ReportFileDeathTest, BeingKilledWhileSavingLeavesThePreviousFile)
{
    struct Fatal final : tsRectangle {
        using tsRectangle::tsRectangle;
        // SIGKILL cannot be caught, so no destructor or handler gets to tidy up, and it strikes
        // while the band's object is being written, after the comments.
        void ExportCfg(RecordWriter&) const override { std::raise(SIGKILL); }
    };
    const ScratchDirectory folder;
    const QString path = folder.Write("kept.rpt", "the previous version");
    ReportDocument report;
    report.cReportComments = QString(100'000, u'x'); // More than a buffer holds.
    AddObject<Fatal>(Band(AddSection(report), BandType::Body), {});

    // The save runs and dies in a child process, while the folder and the report of this one live
    // on to look at the file.
    EXPECT_EXIT(report.WriteRpt2File(path), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(folder.Read("kept.rpt"), "the previous version");
}

} // namespace
} // namespace tessaly::test
