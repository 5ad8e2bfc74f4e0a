/*
 * Prints graphs over DBF tables and a SQL query to PDF and compares the labelled lines found
 * there. GraphPrint builds a report in design; Printed() saves it, loads it into report and prints
 * that copy, so the file format is passed through as well. Labels start with # in the data, which
 * lets Printed() tell chart lines from other text. GraphSample instead runs a stored sample
 * report, changing the data of one of its four graphs at a time. Prompts gather over runs unless
 * they are cleared.
 */
#include "engine/datasources/rdd_table.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/sql/sql_table.h"
#include "engine/graphs/graph_fixture.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/texts/datasources.h"
#include "harness/dbf_writer.h"
#include "harness/expectations.h"
#include "harness/pdf.h"
#include "harness/scratch.h"
#include "harness/sql_databases.h"
#include "platform/dbf/work_areas.h"
#include "platform/spooler/printers.h"

#include <QFile>

#include <functional>
#include <utility>
#include <vector>

namespace tessaly::test {
namespace {

using namespace testing;

/// A report over two shops, which is saved and then printed from its file. Each shop has a page.
class GraphPrint : public Test {
protected:
    GraphPrint()
    {
        design.cDefaultDataPath = report.cDefaultDataPath = data.Path();
        MakeTable(data.Path("SHOPS.DBF"), "DBFNTX", Structure("NAME C 8, STAFF N 3"),
                  {{"#Dock", 13}, {"#Mill", 27}});
        MakeTable(data.Path("SALES.DBF"), "DBFNTX", Structure("ITEM C 8, SHOP C 8, SOLD N 5"),
                  {{"#Tea", "#Dock", 311}, {"#Jam", "#Mill", 517}, {"#Oil", "#Dock", 123}});
        section = &AddSection(design, "SHOPS.DBF");
        // Each shop gets a page, which Printed() shows as a part between bars.
        Band(*section, BandType::Body).lForceEject = true;
    }

    /// Horizontal, so that the text of the PDF has each label and its value on a line.
    tsGraph& Plot(const QString& label, const QString& value)
    {
        tsGraph& graph = AddGraph(*section, label, {value});
        graph.TypeBarHorizontal();
        graph.SetDisplayValues(true);
        return graph;
    }

    /// The labelled lines, with "|" between pages.
    QString Printed()
    {
        // Loads just once: a second call prints the same loaded report again, and a test may load
        // and alter it beforehand. Changes to design after that have no effect.
        if (report.Sections().empty())
            Load(report, Saved(design));
        report.oPrinter->PromptForFile = false;
        report.Print({.printFile = data.Path("out.pdf")});

        const Pdf pdf(data.Path("out.pdf"));
        QStringList pages;
        for (int page = 1; page <= pdf.PageCount(); ++page)
            pages << pdf.Lines(page).filter("#").join(' ');
        // Pages without a labelled line drop out here. With "#Dock 13" and "#Mill 27" on two pages
        // the result is "Dock 13 | Mill 27".
        return pages.filter("#").join(" | ").remove('#');
    }

    // Declared first and so destroyed last, after the reports that use the tables in it.
    ScratchDirectory data;
    ReportDocument design;
    tsSection* section;
    ReportDocument report;
};

/// The sample of graphs, each over data of its own; the outcome of a run after `change` on the data of
/// each graph in turn, with what the run told.
struct GraphSample {
    // The pointers belong to the sample and follow the order of sections, bands and objects;
    // objects without data of their own are passed over.
    std::vector<tsDataSource*> GraphSources(const ReportDocument& sample) const
    {
        std::vector<tsDataSource*> sources;
        for (const tsSection* section : sample.Sections()) {
            for (const auto& band : section->aBands) {
                for (const auto& object : band->aObjList) {
                    if (tsDataSource* own = object->OwnDataSource())
                        sources.push_back(own);
                }
            }
        }
        return sources;
    }

    /// Runs the sample once with `change` made to the data of the graph at `which`.
    RunOutcome Run(std::size_t which, const std::function<void(tsDataSource&)>& change)
    {
        // A new copy for each run, so that a change does not carry over to the next.
        ReportDocument sample;
        EXPECT_TRUE(ReadSample(sample, "sales-graphs"));
        const auto sources = GraphSources(sample);
        EXPECT_EQ(sources.size(), 4);
        change(*sources.at(which));
        sample.oPrinter->SetPrinterByName(BuiltInPrinter().name);
        sample.oPrinter->PromptForFile = false;
        // A file left by the previous run would pass for the output of this one.
        QFile::remove(printed);
        sample.Print({.printFile = printed});
        // The errors are among what was shown; clearing them in the same expression may come first or not.
        told = Prompted().Shown();
        Prompted().errors.clear();
        Prompted().messages.clear();
        return sample.oPrinter->LastOutcome();
    }

    ScratchDirectory folder;
    const QString printed = folder.Path("graphs.pdf");
    QStringList told;
};

} // namespace

TEST(GraphSamples, AFilterOfTheirOwnDataThatDoesNotCompileEndsTheRunAsASectionsDoes)
{
    GraphSample sample;
    for (std::size_t which = 0; which < 4; ++which) {
        SCOPED_TRACE(which);
        // One bad filter among the four graphs is enough to fail the run and leave no file.
        EXPECT_EQ(sample.Run(which, [](tsDataSource& source) { source.cFilterExp = "NOWHERE.AMOUNT > 1"; }),
                  RunOutcome::Failed);
        EXPECT_FALSE(QFile::exists(sample.printed));
        EXPECT_TRUE(sample.told.join('|').contains(tsLangString(Text::InvalidFilter) + "NOWHERE.AMOUNT > 1"))
            << sample.told.join('|').toStdString();
    }
}

TEST(GraphSamples, AMissingIndexOfTheirOwnDataEndsTheRunWhereItWouldDecideTheOrder)
{
    GraphSample sample;
    for (std::size_t which = 0; which < 4; ++which) {
        SCOPED_TRACE(which);
        bool sorted = false;
        const RunOutcome outcome = sample.Run(which, [&sorted](tsDataSource& source) {
            // Noted for each graph, as the sort order settles the outcome: a source that is sorted
            // anyway prints in spite of the missing index, while one without a sort order would
            // depend on it.
            sorted = !source.aSortOrder.empty();
            source.oPrimary->cNtx = "GONE.NTX";
        });
        // The name in brackets occurs only in the message that ends the run; the plain name is
        // told in both cases.
        const QString refusal = "(GONE.NTX)";
        if (sorted) {
            EXPECT_EQ(outcome, RunOutcome::Delivered);
            ExpectPrintOfSample(sample.printed, "sales-graphs");
            EXPECT_FALSE(sample.told.join('|').contains(refusal));
        } else {
            EXPECT_EQ(outcome, RunOutcome::Failed);
            EXPECT_FALSE(QFile::exists(sample.printed));
            EXPECT_TRUE(sample.told.join('|').contains(refusal)) << sample.told.join('|').toStdString();
        }
        EXPECT_TRUE(sample.told.join('|').contains("GONE.NTX"));
    }
}

TEST_F(GraphPrint, WithoutItsOwnSectionPlotsTheCurrentRecord)
{
    Plot("SHOPS.NAME", "SHOPS.STAFF");
    EXPECT_EQ(Printed(), "Dock 13 | Mill 27");
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(GraphPrint, ObeysItsPrintCondition)
{
    // Dock has 13 staff and fails the condition, so its page has no labelled line.
    Plot("SHOPS.NAME", "SHOPS.STAFF").PrintWhenExp = "SHOPS.STAFF > 20";
    EXPECT_EQ(Printed(), "Mill 27");
}

TEST_F(GraphPrint, ItsOwnSectionIsFoundInTheDataPathAndWalkedAnewForEachBand)
{
    // The recorded folder does not matter: the table is found by its file name in the data path.
    tsDataSource& source = GiveOwnTable(Plot("SALES.ITEM", "SALES.SOLD"), *section, "C:\\MOVED\\SALES.DBF");
    source.cFilterExp = "SALES.SHOP == SHOPS.NAME";
    source.aSortOrder = {{"SALES.SOLD"}};
    for (int run = 0; run < 2; ++run) {
        // The filter refers to the shop being printed, so Dock has Oil 123 and Tea 311, sorted by
        // the number sold, and Mill has only Jam 517.
        EXPECT_EQ(Printed(), "Oil 123 Tea 311 | Jam 517");
        EXPECT_EQ(GraphOf(report).LastRec(), 1);
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(GraphPrint, AMissingTableOfItsOwnEndsTheRunAndTheNextRunLooksAgain)
{
    GiveOwnTable(Plot("LATE.ITEM", "LATE.SOLD"), *section, "LATE.DBF");
    // Loaded here rather than in Printed(), which later prints this same document, then with the
    // table in place.
    Load(report, Saved(design));
    report.oPrinter->PromptForFile = false;
    report.Print({.printFile = data.Path("out.pdf")});
    EXPECT_NE(report.oPrinter->LastOutcome(), RunOutcome::Delivered);
    // Once, with the folders where it was looked for.
    ASSERT_THAT(Prompted().Shown(), SizeIs(1));
    EXPECT_TRUE(Prompted().Shown()[0].contains("LATE.DBF"));
    Prompted().messages.clear();

    MakeTable(data.Path("LATE.DBF"), "DBFNTX", Structure("ITEM C 8, SOLD N 5"), {{"#Tea", 311}});
    // Without a filter the one row shows on the page of each shop.
    EXPECT_EQ(Printed(), "Tea 311 | Tea 311");
}

TEST_F(GraphPrint, ItsOwnQueryUsesTheHostsLogin)
{
    const PostgresDatabase database;
    database.Execute({"CREATE TABLE sales (item VARCHAR(8), sold INTEGER)",
                      "INSERT INTO sales VALUES ('#Tea', 311), ('#Jam', 517)"});
    tsDataSource& source = GiveOwnTable(Plot("sales.item", "sales.sold"), *section, "SALES.DBF");
    auto query = std::make_unique<tsSQLQuery>(&source, database.DataSource(), QString(), nullptr);
    // A wrong login on purpose, so that the rows can only come through the one given to the host
    // report below.
    query->SetStoredLogin({"nobody", "wrong"});
    query->oPrimary = std::make_unique<tsSQLTable>(query.get());
    query->oPrimary->cTable = query->oPrimary->cAbsName = query->cSQLFrom = "sales";
    source.SetPrimary(std::move(query));

    report.cLoginUserID = database.UserID();
    report.cLoginPassword = database.Password();
    EXPECT_EQ(Printed(), "Tea 311 Jam 517 | Tea 311 Jam 517");
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(GraphPrint, ItsOwnSectionIsConnectedOnce)
{
    const int firstFree = FreeAreaNumber();
    GiveOwnTable(Plot("SALES.ITEM", "SALES.SOLD"), *section, "SALES.DBF");
    Load(report, Saved(design));
    ASSERT_TRUE(report.Connect2Source());
    report.ValidateExpressions();
    EXPECT_THAT(report.aNames, ElementsAre("SHOPS", "SALES"));

    // As the wizard does it: the new section's tables are open before the graph gets it.
    tsSection& holder = *report.Sections().front();
    tsGraph& graph = GraphOf(report);
    // The old section is dropped before the new one opens the same table, and aNames must still
    // hold SALES just once.
    graph.SetSection(nullptr);
    auto defined = std::make_unique<tsBaseSection>(report, &holder);
    UseTable(*defined, "SALES.DBF");
    ASSERT_TRUE(defined->Connect2Source(report.RequestToConnect()));
    graph.SetSection(std::move(defined));
    graph.InitExpressions(holder);
    EXPECT_THAT(report.aNames, ElementsAre("SHOPS", "SALES"));
    EXPECT_EQ(Printed(), "Tea 311 Jam 517 Oil 123 | Tea 311 Jam 517 Oil 123");

    report.DestroySections();
    // Destroying the sections must free the work areas; the numbers start at the first one that
    // was free before anything was connected.
    for (int area = firstFree; area < firstFree + 4; ++area)
        EXPECT_EQ(FindArea(area), nullptr);
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(GraphPrint, ExpressionsThatDoNotCompileAreReportedAndCountAsNothing)
{
    tsGraph& graph = Plot("SHOPS.NOWHERE", "SHOPS.STAFF +");
    ASSERT_TRUE(design.Connect2Source());
    ASSERT_THAT(Prompted().errors, SizeIs(2));
    EXPECT_TRUE(Prompted().errors[0].contains(tsLangString(Text::BadGraphValue) + "SHOPS.STAFF +"));
    EXPECT_TRUE(Prompted().errors[1].contains(tsLangString(Text::BadGraphLabel) + "SHOPS.NOWHERE"));
    EXPECT_EQ(graph.LastRec(), 1);
    // The broken expression still takes up its place in the column, though it gives nothing.
    EXPECT_EQ(graph.Columns().front()->Depth(), 1);
    EXPECT_EQ(graph.oAxisX->Label(), "");
}

} // namespace tessaly::test
