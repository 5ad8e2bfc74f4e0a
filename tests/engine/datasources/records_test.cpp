#include "engine/datasources/source_classes.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/sql/stored_login.h"
#include "engine/datasources/trading_tables.h"
#include "engine/support/scrambler.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;

using Records = TradingTables;

/// In these records a bar stands for the character that ends a field.
QByteArray Stored(QByteArray record)
{
    return record.replace('|', '\1');
}

const QByteArray tableTree =
    Stored("   12tsDataSource01        16a,\"Y\" \xE4 N|N|Y|Y|    2         9Cust.A|Y|         4B|N|    1"
           "   10tsRDDTable01        58DBFCDX|C:\\D\\c.dbf|Cust|c.cdx|Tag|        12|'k'|.t.|f|||0|    1"
           "   10tsRDDTable01        49DBFNTX|o.dbf|Orders|||         0||||O.No|C.No|1 |    0");

const QByteArray query = Stored(
    "   12tsDataSource01         7|Y|N|Y|    0    1   10tsSQLQuery01    2\1\x81    1\xFF"
    "        77Y|a, b|N|\"cust\", \"orders\"|\"cust\".\"no\" = \"orders\".\"no\"|f\r\nx|g|h|u|o d|\"|N|Y|N|  "
    "  1"
    "   10tsSQLTable01        15cust|Cust||||||    1   10tsSQLTable01        25orders|Orders||1|no|no|=|    0"
    "   10tsRDDTable01        31Shop||Shop|||         0||||||0|    0");

TEST_F(Records, ATreeOfTablesIsReadAndWrittenByteForByte)
{
    Read(tableTree);
    EXPECT_EQ(source.cFilterExp, "a,\"Y\" ä N");
    EXPECT_FALSE(source.lOptimizeFilter);
    EXPECT_TRUE(source.lUniqueSort);
    EXPECT_EQ(source.SortOrderText(), "Cust.A DESC, B ASC");
    EXPECT_EQ(source.StartRecord(), 12);
    EXPECT_EQ(source.SeekExpression() + source.WhileExpression(), "'k'.t.");
    const tsRDDTable& child = *source.oPrimary->aChildTables.at(0);
    EXPECT_EQ(child.oParent, source.oPrimary.get());
    EXPECT_EQ(child.cRelationExp + child.cParentExp, "O.NoC.No");
    EXPECT_EQ(Written(source), tableTree);
}

TEST_F(Records, AQueryIsReadAndWrittenByteForByte)
{
    Read(query);
    const auto& read = dynamic_cast<const tsSQLQuery&>(*source.oPrimary);
    EXPECT_EQ(read.cUserID, "\1\x81");
    EXPECT_EQ(read.cSQLFilter + read.cSQLOrderBy, "f\r\nxo d");
    EXPECT_TRUE(read.lWhereChg);
    EXPECT_EQ(read.oPrimary->aChildTables.at(0)->oSQLQuery, &read);
    EXPECT_EQ(Written(source), query);
}

TEST_F(Records, ScrambledRecordsReadBack)
{
    for (const QByteArray& record : {tableTree, query}) {
        Read(record);
        Read(Written(source, true), {}, true);
        EXPECT_EQ(Written(source), record);
    }
}

TEST_F(Records, DamageIsAnError)
{
    for (const auto& [record, name] : {std::pair{tableTree, "tsRDDTable"}, {query, "tsSQLTable"}}) {
        const QByteArray foreign = QByteArray(record).replace(name, "tsUnknown1");
        EXPECT_TRUE(ErrorOf([&] { Read(foreign); }).endsWith("tsUnknown1"));
        for (qsizetype size = 17; size < record.size(); ++size)
            ErrorOf([&] { Read(record.left(size)); });
    }
    const QByteArray nested = "   10tsRDDTable01         0    1";
    ErrorOf([&] { Read("   12tsDataSource01         0    0    1" + nested.repeated(100'000)); });
    EXPECT_EQ(CreateDataSource("tsUnknown", section, report), nullptr);
    EXPECT_NE(CreateDataSource("TSDATASOURCE", section, report), nullptr);
}

TEST_F(Records, TheFirstSwapRowOfANameRedirectsItsTable)
{
    Read(tableTree, {{.name = " oRDers ", .file = "new.dbf", .index = ""},
                     {.name = "Orders", .file = "ignored.dbf"},
                     {.name = "CUST", .index = "i.mdx", .tag = "T", .driver = "DBFMDX", .area = 99}});
    const tsRDDTable& root = *source.oPrimary;
    EXPECT_EQ((QStringList{root.cTable, root.cNtx, root.cNtxTag, root.cDriver}),
              (QStringList{"C:\\D\\c.dbf", "i.mdx", "T", "DBFMDX"}));
    EXPECT_FALSE(root.Connected());
    EXPECT_EQ(root.aChildTables[0]->cTable, "new.dbf");

    EXPECT_FALSE(source.SetTableAttributes("Orders", {.file = "x.dbf"}));
    EXPECT_TRUE(source.SetTableAttributes("ORDERS", {.tag = "By"}));
    EXPECT_EQ(root.aChildTables[0]->cTable + root.aChildTables[0]->cNtxTag, "new.dbfBy");
}

TEST_F(Records, RedirectingAnSQLTableRenewsOnlyGeneratedTexts)
{
    Read(query, {{.name = "orders", .file = "old.sales", .driver = "Archive"}});
    auto& read = dynamic_cast<tsSQLQuery&>(*source.oPrimary);
    EXPECT_EQ(read.cDriver, "Archive");
    EXPECT_EQ(read.cSQLFrom, R"("cust", "old"."sales")");
    EXPECT_EQ(read.cSQLWhere, R"("cust"."no" = "old"."sales"."no")");

    read.cSQLWhere = "1 = 1";
    EXPECT_TRUE(source.SetTableAttributes("CUST", {.file = "people"}));
    EXPECT_EQ(read.cSQLFrom, R"("people", "old"."sales")");
    EXPECT_EQ(read.cSQLWhere, "1 = 1");
}

TEST_F(Records, AssignedTablesAreLinkedByTheirParentsNames)
{
    WriteTables();
    for (const bool walk : {true, false}) {
        tsRDDTable::Children tables;
        for (const auto& [name, parent] :
             {std::pair{"Cust", "Orders"}, {"Via", "Via"}, {"Orders", " cust "}, {"Region", "Nobody"}}) {
            auto& table = *tables.emplace_back(std::make_unique<tsRDDTable>());
            table.cTable = table.cAbsName = name;
            table.cParentName = parent;
            Relate(table, "Orders.No", "Cust.No");
        }
        source.AssignRDDTables(std::move(tables),
                               {.cFilterExp = "Cust.Region = 'N'", .walkChildren = walk, .nStartRec = 2});
        Connect();
        EXPECT_THAT(report.aNames, ElementsAre("CUST", "ORDERS"));
        EXPECT_EQ(Rows({"Orders.Id"}).join(' '), walk ? "1 3 5 4" : "1 4");
    }
}

TEST(StoredLogin, UsesItsOwnKeyOnlyWhenThatHasTenCharacters)
{
    {
        const ScratchSettings settings("[Engine]\nLoginKey=0123456789\n");
        EXPECT_EQ(ScrambleLogin("sécret"), Encrypt("s\xE9"
                                                   "cret",
                                                   "0123456789"));
        EXPECT_EQ(UnscrambleLogin(ScrambleLogin("sécret")), "sécret");
    }
    const ScratchSettings settings("[Engine]\nLoginKey=short\n");
    EXPECT_EQ(ODBC_KEY(), odbc_key2());
}

} // namespace
} // namespace tessaly::test
