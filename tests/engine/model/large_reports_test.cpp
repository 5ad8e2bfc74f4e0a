// Reports that are small files but large in one direction: many tables, variables, sections, objects or graph
// columns. Each is made ten times larger than what took seconds when reading or compiling grew with the
// square of its size, so such a return makes the test run into its time limit; a limit that a file passes is
// refused with a message of its own.

#include "engine/datasources/data_source.h"
#include "engine/drawobjects/line.h"
#include "engine/expressions/evaluation.h"
#include "engine/graphs/chart_binding.h"
#include "engine/graphs/graph.h"
#include "engine/model/stored_pieces.h"
#include "engine/support/language.h"
#include "engine/support/texts/datasources.h"
#include "engine/support/texts/model.h"
#include "harness/locations.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"
#include "platform/dbf/work_areas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDataStream>

namespace tessaly::test {
namespace {

using testing::HasSubstr;

// Builds stored reports in memory from the inside out: tables go into a data source, lines or
// graphs into one band, and the band into a section that becomes a file. The fixture writes the
// bytes to a scratch folder, reads them into a ReportDocument and connects it, after which a test
// counts what arrived. Files that must fail go through a second document, so the first stays
// usable. Messages and work areas are shared state outside the documents, hence the clearing
// before each read and the closing after each test.
QByteArray StoredTable(const QString& name, const QString& file, const QString& relation = {},
                       const QString& parentKey = {}, const QByteArrayList& children = {})
{
    // The four values go in with one arg call, which fills all places in a single pass, so a
    // percent sign within a name or key would not be taken for another place.
    const QString fields = QString("DBFNTX|%1|%2|||0||||%3|%4|0").arg(file, name, relation, parentKey);
    return Sized("tsRDDTable", 5) + "01" + Fields(fields.toLatin1()) + Counted(children, 5);
}

QByteArray StoredSource(const QByteArray& primary)
{
    // The primary table is a list of one, because its child tables are already nested inside its
    // own bytes.
    return "Y" + Sized("tsDataSource", 5) + "01" + Fields("|Y|N|Y") + Count(0, 5) + Counted({primary}, 5);
}

QByteArray StoredLine()
{
    return Count(3, 5) + "01" + Fields("10|10|200|1|1|0|0|0|0|1|0|0|0|0|1|0|0|0|0|1|0|0|0|0|13", 5);
}

/// A graph over the orders whose stored settings list `columns` columns that have no entries of their own,
/// and which has `records` columns of the amounts.
QByteArray StoredGraph(int columns, int records = 1)
{
    // Each entry is two 32-bit numbers, 8 bytes, so a million columns make 8,000,000 bytes.
    constexpr quint32 columnEntry = 0x0201'0000 | 1300;
    QByteArray entries;
    QDataStream entryStream(&entries, QIODevice::WriteOnly);
    for (int column = 0; column < columns; ++column)
        entryStream << columnEntry << quint32(0);
    QByteArray joined;
    // The stream puts a 2-byte checksum and the 4-byte length of the array before the entries; the
    // checksum covers the entries alone. With no columns, these 6 bytes are all there is.
    QDataStream(&joined, QIODevice::WriteOnly) << qChecksum(entries) << entries;

    const qsizetype blockSize = 2048;
    // The number of blocks is stored ahead of them, so it is rounded up here and must agree with
    // the loop below. For a million columns, 8,000,006 bytes give 3907 blocks, the last of 518
    // bytes; for none, the 6 bytes give one block.
    QByteArray settings =
        Count(static_cast<int>((joined.size() + blockSize - 1) / blockSize)) + Count(1414742856) + Count(1);
    for (qsizetype start = 0; start < joined.size(); start += blockSize)
        settings += Sized(joined.mid(start, blockSize));
    return Count(14, 5) + "01" + Fields("10|10|300|200", 5) + "01" + settings +
           Counted(QByteArrayList(records, "01" + Fields("Amounts|ORDERS.AMOUNT|||"))) + "01" +
           Fields("ORDERS.ORDERNO") + "01" + Fields("999") + "N";
}

StoredSection WithBody(StoredSection section, const QByteArrayList& objects = {StoredLine()})
{
    // Replaces whatever bands the section had; it was passed by value, so the caller's own is
    // unchanged.
    section.bands = {StoredBand("03", "500|40|39|0|N|", objects)};
    return section;
}

class LargeReports : public testing::Test {
protected:
    ~LargeReports() override { CloseAllAreas(); }

    /// Reads the file, and connects and compiles the report when that succeeds.
    bool ReadAndConnect(const QByteArray& file)
    {
        // The path stays in the report, and a test may later write to it or compare the file
        // there.
        report.cRptFile = folder.Write("large.rpt", file);
        report.cDefaultDataPath = SourcePath("samples/data") + '/';
        Prompted().errors.clear();
        // A report that fails to read is never connected.
        return report.ReadReport() && report.Connect2Source();
    }

    /// Reads the file into a report of its own, which must refuse it with a message that holds `complaint`
    /// and names the file.
    void ExpectRefused(const QByteArray& file, const QString& complaint)
    {
        ReportDocument refusing;
        refusing.cRptFile = folder.Write("refused.rpt", file);
        Prompted().errors.clear();
        EXPECT_FALSE(refusing.ReadReport());
        // Stops here unless there is exactly one error, since the next checks index the list.
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(Prompted().errors.size(), 1);
        EXPECT_THAT(Prompted().errors[0].toStdString(), HasSubstr(complaint.toStdString()));
        EXPECT_THAT(Prompted().errors[0].toStdString(), HasSubstr(refusing.cRptFile.toStdString()));
    }

    // Declared before the report so that it is destroyed after it.
    ScratchDirectory folder;
    ReportDocument report;
};

TEST_F(LargeReports, ThousandsOfSiblingTablesEachGetTheirOwnArea)
{
    constexpr int tables = 4'000;
    QByteArrayList children;
    for (int table = 1; table <= tables; ++table) {
        const QString name = QString("T%1").arg(table);
        children << StoredTable(name, "CUSTOMER.DBF", name + ".Custno", "Orders.Custno");
    }
    ASSERT_TRUE(ReadAndConnect(Version2File(
        WithBody({.dataSource = StoredSource(StoredTable("Orders", "ORDERS.DBF", {}, {}, children))}))));
    EXPECT_THAT(Prompted().errors, testing::IsEmpty());

    const tsRDDTable& primary = *report.Sections().front()->DataSource()->oPrimary;
    ASSERT_EQ(primary.aChildTables.size(), tables);
    // The primary table takes the first area, so the last of 4,000 children has number 4,001 and
    // the next free one is 4,002. This holds only if no area was left open by an earlier test.
    EXPECT_EQ(AreaAlias(primary.aChildTables.back()->nArea), QString("_XY%1").arg(tables + 1));
    EXPECT_EQ(FreeAreaNumber(), tables + 2);
}

/// The sample of version 1, with a chain of tables below its customers, each related to the one above.
QByteArray Version1Chain(int length)
{
    QByteArray file = ReadFile(SourcePath("samples/small-accounts.rpt"));
    // The literal is split before the 0 because "\10" would be read as one octal escape, not as
    // the separator followed by a zero.
    const QByteArray customers = Sized("DBFNTX\1CUSTOMER.DBF\1Customer\1\1\1\1\1\1"
                                       "0\1");
    const QByteArray orders =
        Sized("DBFNTX\1ORDERS.DBF\1Orders\1\1\1Orders.Custno\1Customer\1Customer.Custno\1"
              "0\1");
    // The count is part of the searched bytes, so that the replacement can bring its own, larger
    // one.
    const QByteArray stored = Count(2) + customers + orders;
    const qsizetype at = file.indexOf(stored);
    // A sample that no longer holds these bytes gives an empty file, not one that silently lacks
    // the chain.
    if (at < 0)
        return {};

    QByteArrayList tables = {customers, orders};
    QString parent = "Customer";
    for (int table = 1; table <= length; ++table) {
        const QString name = QString("T%1").arg(table);
        tables << Sized(QString("DBFNTX\1CUSTOMER.DBF\1%1\1\1\1%1.Custno\1%2\1%2.Custno\1"
                                "0\1")
                            .arg(name, parent)
                            .toLatin1());
        parent = name;
    }
    return file.replace(at, stored.size(), Counted(tables));
}

TEST_F(LargeReports, AVersion1ChainOfTablesIsLinkedUpToItsDepthLimit)
{
    ASSERT_TRUE(ReadAndConnect(Version1Chain(200)));
    const tsRDDTable* table = report.Sections().back()->DataSource()->oPrimary.get();
    ASSERT_EQ(table->aChildTables.size(), 2);
    EXPECT_EQ(table->aChildTables[0]->cAbsName, "Orders");
    int depth = 0;
    // Starts at T1, the second child of Customer, and follows first children; from T1 to T200
    // there are 199 steps.
    for (table = table->aChildTables[1].get(); !table->aChildTables.empty();
         table = table->aChildTables[0].get())
        ++depth;
    EXPECT_EQ(depth, 199);
    EXPECT_EQ(table->cAbsName, "T200");

    // Reading, connecting and destroying the tree all recurse. Both versions refuse a deeper one alike.
    CloseAllAreas();
    const QString tooDeep = tsLangString(Text::TablesTooDeep);
    ExpectRefused(Version1Chain(40'000), tooDeep);

    // Starts with the innermost table, as each one's bytes must contain its child's. The 300
    // levels need no relations, because the file is refused before anything is connected.
    QByteArray nested = StoredTable("T300", "CUSTOMER.DBF");
    for (int level = 299; level >= 1; --level)
        nested = StoredTable(QString("T%1").arg(level), "CUSTOMER.DBF", {}, {}, {nested});
    ExpectRefused(Version2File(WithBody({.dataSource = StoredSource(nested)})), tooDeep);
}

TEST_F(LargeReports, TensOfThousandsOfVariablesCompileAndTheFirstOfEqualNamesWins)
{
    constexpr int variables = 40'000;
    QByteArrayList stored;
    for (int variable = 1; variable <= variables; ++variable)
        stored << "00" + Fields(QString("V%1|Report|%1|%1|V%1 + 1").arg(variable).toLatin1());
    // Differs from V1 only in case. Were it to win, its 0 or -1 would make the sum with V2 below 2
    // or 1, not 3.
    stored << "00" + Fields("v1|Report|0|-1|0");
    ASSERT_TRUE(ReadAndConnect(Version2File(
        WithBody({.dataSource = StoredSource(StoredTable("Orders", "ORDERS.DBF")), .variables = stored}))));
    EXPECT_THAT(Prompted().errors, testing::IsEmpty());

    tsSection& section = *report.Sections().front();
    ASSERT_EQ(section.aVars.size(), variables + 1);
    for (const auto& [expression, value] : {std::pair{"V40000 * 2", 80'000}, {"v1 + V2", 3}})
        EXPECT_EQ(ExecuteCodeBlock(section.ExpBlk(expression)).AsInt(), value) << expression;
}

TEST_F(LargeReports, FiftyThousandSectionsAreReadAndLetGo)
{
    constexpr int sections = 50'000;
    // Made once; the list entries share these bytes through Qt's implicit sharing.
    const QByteArray section = WithBody({}).Bytes();
    QByteArrayList all;
    for (int number = 0; number < sections; ++number)
        all << section;
    ASSERT_TRUE(ReadAndConnect("TSW_V02.000_RPT_FILE" + ScreenAndPrinter() + Version2Body(all)));
    EXPECT_EQ(report.SectionCount(), sections);
    EXPECT_EQ(report.Sections().back()->SectionNo(), sections);
    report.DestroySections();
    EXPECT_EQ(report.SectionCount(), 0);
}

TEST_F(LargeReports, ABandOfMoreObjectsThanAPageCanPrintIsRefused)
{
    const auto bandOf = [](int objects) {
        return Version2File(WithBody({}, QByteArrayList(objects, StoredLine())));
    };
    EXPECT_TRUE(ReadAndConnect(bandOf(10'000)));
    EXPECT_EQ(report.Sections().front()->aBands.front()->aObjList.size(), 10'000);

    ExpectRefused(bandOf(10'001), tsLangString(Text::BandTooFull) + tsLangString(Text::BodyCaption));

    // A file that could not be opened again is not written either, and the old one stays.
    tsBand& band = *report.Sections().front()->aBands.front();
    // The report still holds the band of 10,000 objects that was read first, so this one takes it
    // past the limit in memory.
    AddObject<tsLine>(band, {10, 10, 200, 1});
    const QByteArray before = ReadFile(report.cRptFile);
    Prompted().messages.clear();
    EXPECT_FALSE(report.WriteRpt2File(report.cRptFile));
    // A refused write is reported among the messages, a refused read among the errors.
    ASSERT_EQ(Prompted().messages.size(), 1);
    EXPECT_THAT(Prompted().messages[0].text.toStdString(),
                HasSubstr((tsLangString(Text::BandTooFull) + band.cCaption).toStdString()));
    EXPECT_EQ(ReadFile(report.cRptFile), before);
}

TEST_F(LargeReports, AGraphDropsTheSurplusColumnsOfItsSettings)
{
    ASSERT_TRUE(ReadAndConnect(Version2File(WithBody(
        {.dataSource = StoredSource(StoredTable("Orders", "ORDERS.DBF"))}, {StoredGraph(1'000'000)}))));
    const auto& objects = report.Sections().front()->aBands.front()->aObjList;
    ASSERT_EQ(objects.size(), 1);
    const auto& graph = dynamic_cast<const tsGraph&>(*objects.front());
    EXPECT_EQ(graph.Columns().size(), 1);
    // The chart component must agree with the graph: one column, although the settings listed a
    // million.
    EXPECT_EQ(oWalk(graph.ComponentHandle()).size(), 1);
}

TEST_F(LargeReports, AGraphOfAHundredThousandColumnsIsReadAndLetGo)
{
    constexpr int columns = 100'000;
    // The reverse case: the settings list no columns, and the graph itself has all of them.
    ASSERT_TRUE(ReadAndConnect(Version2File(WithBody(
        {.dataSource = StoredSource(StoredTable("Orders", "ORDERS.DBF"))}, {StoredGraph(0, columns)}))));
    const auto& graph =
        dynamic_cast<const tsGraph&>(*report.Sections().front()->aBands.front()->aObjList.front());
    EXPECT_EQ(graph.Columns().size(), columns);
    EXPECT_EQ(oWalk(graph.ComponentHandle()).size(), columns);
    // The graph reference above points into these sections, so nothing may use it after this.
    report.DestroySections();
}

} // namespace
} // namespace tessaly::test
