/*
 * Puts together report files of version 01.00n byte by byte, loads them and checks the sections,
 * data source and bands that come out. Version1File keeps the parts that a test may vary, and
 * Bytes joins them in the order in which the reader takes them, with later minor versions adding
 * fields or whole blocks. The parts follow one another without an index, so one that is wrongly
 * added or left out shifts everything after it. Each test therefore overrides only the parts it is
 * about and leaves the others at their defaults.
 */
#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/sql/sql_table.h"
#include "engine/model/fixed_names.h"
#include "engine/model/stored_pieces.h"
#include "engine/model/title_section.h"
#include "harness/report_builder.h"
#include "platform/runtime/error.h"
#include "platform/spooler/paper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace tessaly::test {
namespace {

using testing::ElementsAre;

/// A file of version 01.00n, holding only what that version had.
struct Version1File {
    int minor = 4;
    int pixelsPerInch = 96;
    // Empty selects DbfTables(); a file that really has no tables needs an explicit Count(0).
    QByteArray tables = {};
    // The stored numbers after the type are the full height with the 18 rows of the gap, the last
    // row and the top. For the body, 58 + 118 - 1 = 175.
    QByteArrayList bands = {StoredBand("00", "-1|58|57|0|Y|Head"),
                            StoredBand("00", "500|118|175|58|N|Body", {StoredRectangle("10|68|100|21")})};
    QByteArray picture = {};
    std::optional<QByteArray> pictureMark = {}; ///< By default the first byte of the picture.

    QByteArray Settings() const
    {
        // Decimal commas and points are mixed on purpose: "0,5" and "0.75" must both be read as
        // numbers, whichever one the file uses.
        QByteArray fields = "out.prn|Y|0,5|1|0.75|2|3|'A'|A > 1|B < 2|" +
                            pictureMark.value_or(picture.left(1)) + "|Y|0,1|0.2|Y|N";
        if (minor >= 2)
            fields += "|4|6|Y";
        if (minor >= 3)
            fields += "|Y|1 AS ONE|orders o|Y|x = 1|N|Y|g|h|u|o|Y|\"|N";
        // The login stands outside the field list as two sized strings, and the column settings
        // come after it. Both blocks depend on the minor version, so this order matters for 3 and
        // 4, which have both.
        return Fields(fields) + (minor >= 3 ? Sized("user") + Sized("pass") : "") +
               (minor >= 2 ? Fields("2|User Defined Format|Y|1,5|1|0.25|0.125|3") : "");
    }

    QByteArray DbfTables() const
    {
        // Version 0 stores no alias and names the parent table by its path. The reader has to
        // derive CUSTOMER and ORDERS from the file names, since the test expects the same names
        // for all five versions.
        if (minor == 0)
            return Counted({Fields("DBFNTX|c:\\data\\customer.dbf|||||"),
                            Fields("DBFCDX|orders.dbf|o.cdx|CUST|key|c:\\data\\customer.dbf|parentKey")});
        return Counted({Fields("DBFNTX|customer.dbf|CUSTOMER|||||"),
                        Fields("DBFCDX|orders.dbf|ORDERS|o.cdx|CUST|key|CUSTOMER|parentKey|1")});
    }

    QByteArray Bytes() const
    {
        // The picture comes last and has no count in front of it; only the mark inside Settings()
        // tells the reader that it is there. Before version 4 a group is just its expression,
        // which then also serves as its name. The blanks around " Town " and " CITY " must be
        // trimmed.
        return "TSW_V01.00" + QByteArray::number(minor) + "_RPT_FILE" + ScreenAndPrinter(pixelsPerInch) +
               Settings() + (tables.isEmpty() ? DbfTables() : tables) + "00" + Counted(bands) +
               Counted({Fields("A|Report|0|A + 1"), Fields("B|Page||"), Fields("C|Town||")}) +
               Counted({Fields("CITY|N"), Fields("NAME|Y"), Fields("ZIP|")}) +
               (minor >= 4 ? "00" + Counted({Fields(" Town |CITY")}) : Counted({Fields(" CITY ")})) + picture;
    }
};

TEST(Version1, EachVersionGivesOneSectionWithWhatItStored)
{
    for (int minor = 0; minor <= 4; ++minor) {
        SCOPED_TRACE(minor);
        ReportDocument report;
        Load(report, Version1File{.minor = minor}.Bytes());
        ASSERT_EQ(report.SectionCount(), 1);
        const tsSection& section = *report.Section();

        EXPECT_EQ(std::tuple(report.cPrintFile, report.nHGrid, report.lGridInches),
                  std::tuple("out.prn", 0.1, true));
        // The file holds 0.5, 1, 0.75, 2, while the array swaps each pair: 1, 0.5, 2, 0.75.
        EXPECT_THAT(section.aMargins, ElementsAre(1, 0.5, 2, 0.75));
        if (minor >= 2) {
            EXPECT_EQ(std::tuple(section.nPaperSize, section.nPaperWidth, section.nPaperLength),
                      std::tuple(PaperUserDefined, 4, 6));
            EXPECT_EQ(std::tuple(section.nColCount, section.nColWidth, section.nColVGap, section.nColsPerRec),
                      std::tuple(2, 1.5, 0.125, 3));
        }
        EXPECT_EQ(section.cColLabelName, minor >= 2 ? USERDEFINED_REPORT() : STANDARD_REPORT());

        const tsRDDTable& customers = *section.DataSource()->oPrimary;
        EXPECT_EQ(
            std::tuple(customers.cAbsName, customers.nStartRec, customers.cSeekExp, customers.cWhileExp),
            std::tuple("CUSTOMER", 3, "'A'", "B < 2"));
        const tsRDDTable& orders = *customers.aChildTables.at(0);
        EXPECT_EQ(std::tuple(orders.cAbsName, orders.cNtx, orders.cNtxTag, orders.cRelationExp,
                             orders.cParentExp, orders.cJoinType),
                  std::tuple("ORDERS", "o.cdx", "CUST", "key", "parentKey", joinAllRows));
        EXPECT_EQ(section.FilterExpression(), "A > 1");
        // Only "N" makes a column descend; ZIP, which has neither letter, ascends.
        EXPECT_EQ(section.SortOrderText(), "CITY DESC, NAME ASC, ZIP ASC");
        EXPECT_EQ(section.SortOrderUnique(), minor >= 3);

        EXPECT_EQ(
            std::tuple(section.aVars.at(0).cReset, section.aVars.at(1).cReset, section.aVars.at(2).cReset),
            std::tuple(RESET_AT_SECTION(), RESET_AT_PAGE(), "Town"));
        EXPECT_EQ(std::tuple(section.aGroups.at(0).cName, section.aGroups.at(0).cExp),
                  std::tuple(minor >= 4 ? "Town" : "CITY", "CITY"));

        // The stored 58 less the gap of 18 leaves 40.
        EXPECT_EQ(Band(section, BandType::PageHeader).nCanvasHeight, 40);
        const tsBand& body = Band(section, BandType::Body);
        // The stored height would give 118 - 18 = 100 rows. The rectangle's last row is 68 + 21 -
        // 1 = 88, and 88 - 58 = 30 is what remains.
        EXPECT_EQ(std::tuple(body.nCanvasTop, body.nCanvasHeight), std::tuple(58, 30))
            << "ends at its objects";
        EXPECT_EQ(body.aObjList.at(0)->oBoundingBox, BoundingBox(10, 68, 100, 21));
        // Follows the shortened body: 58 + 30 + 18 = 106.
        EXPECT_EQ(Band(section, BandType::PostBody).nCanvasTop, 106);
    }
}

TEST(Version1, ScalesFromAnotherResolution)
{
    ReportDocument report;
    Load(report, Version1File{.pixelsPerInch = 120}.Bytes());

    const tsBand& body = Band(*report.Section(), BandType::Body);
    // Going from 120 to 96 pixels per inch multiplies by 0.8, so the header's 40 rows become 32.
    // The gap of 18 is not scaled.
    EXPECT_EQ(body.nCanvasTop, 32 + 18);
    // The offset within the band is scaled, not the position on the page: 68 - 58 = 10 becomes 8
    // below the new top of 50. The height of 21 gives 16.8 and rounds to 17.
    EXPECT_EQ(body.aObjList.at(0)->oBoundingBox, BoundingBox(8, 50 + 8, 80, 17));
}

TEST(Version1, ATitleBandBecomesATitleSectionThatCanBeSaved)
{
    Version1File file;
    file.bands.prepend(StoredBand("00", "-2|218|217|0|N|Title", {StoredRectangle("0|30|10|10")}));
    // A background picture is stored without the type code that other objects have, so the five
    // characters of it are cut off the rectangle.
    file.picture = StoredRectangle("0|0|50|50").mid(5) + "00" + Fields("LOGO.BMP|2|N", 5);
    ReportDocument old;
    Load(old, file.Bytes());
    ReportDocument report;
    // Saving and loading again shows that the converted title section also survives the current
    // file format.
    Load(report, Saved(old));

    ASSERT_EQ(report.SectionCount(), 2);
    const tsSection& title = dynamic_cast<tsTitleSection&>(*report.Sections()[0]);
    const tsSection& data = *report.Sections()[1];
    EXPECT_EQ(title.aMargins, data.aMargins);
    EXPECT_EQ(Band(title, BandType::Body).aObjList.at(0)->Origin(), QPoint(0, 30));
    EXPECT_EQ(Band(data, BandType::Body).aObjList.at(0)->Origin(), QPoint(10, 68));
    EXPECT_EQ(data.oBkgndBand->aObjList.at(0)->ObjType(), DrawObjectType::Picture);
}

TEST(Version1, AnyMarkOfABackgroundPictureReadsIt)
{
    const QByteArray picture = StoredRectangle("0|0|50|50").mid(5) + "00" + Fields("LOGO.BMP|2|N", 5);
    // The blank mark is the case to watch: a reader that trimmed it would miss the picture.
    for (auto [mark, stored] : {std::pair{QByteArray("P"), picture}, {" ", picture}, {"", ""}}) {
        ReportDocument report;
        Load(report, Version1File{.picture = stored, .pictureMark = mark}.Bytes());
        EXPECT_EQ(report.Section()->oBkgndBand->aObjList.size(), stored.isEmpty() ? 0u : 1u)
            << mark.constData();
    }
}

TEST(Version1, TablesWithoutADriverMakeAQuery)
{
    const QByteArray tables =
        Counted({Fields("|orders|ORDERS|||||"), Fields("ODBC|items|ITEMS|||no|ORDERS|id|4")});
    ReportDocument report;
    // Two sized strings follow the tables here; the first becomes the driver of the query. The SQL
    // clauses and the login come from Settings(), which includes them because the default minor
    // version is 4.
    Load(report, Version1File{.tables = tables + Sized("Trading") + Sized("unused")}.Bytes());

    const tsDataSource& source = *report.Section()->DataSource();
    const auto& query = dynamic_cast<tsSQLQuery&>(*source.oPrimary);
    EXPECT_EQ(std::tuple(query.cDriver, query.cUserID, query.cPassword),
              std::tuple("Trading", "user", "pass"));
    EXPECT_EQ(std::tuple(query.cSQLFrom, query.cSQLWhere, query.cSQLOrderBy, query.cSQLColDelim),
              std::tuple("orders o", "x = 1", "o", "\""));
    EXPECT_FALSE(source.lOptimizeFilter);
    const tsSQLTable& items = *query.oPrimary->aChildTables.at(0);
    EXPECT_EQ(std::tuple(items.cTable, items.cRelationExp, items.cParentExp, items.cJoinType),
              std::tuple("items", "no", "id", leftOuterJoin));
}

TEST(Version1, TablesAreRedirectedAndMustBeThere)
{
    ReportDocument report;
    // The entry has to be there before loading, and its name matches customer.dbf without the
    // extension.
    report.aDbfSwap.emplace_back().name = "customer";
    report.aDbfSwap.back().file = "other.dbf";
    Load(report, Version1File().Bytes());
    EXPECT_EQ(report.Section()->DataSource()->oPrimary->cTable, "other.dbf");

    ReportDocument withoutTables;
    EXPECT_THROW(Load(withoutTables, Version1File{.tables = Count(0)}.Bytes()), Error);
}

} // namespace
} // namespace tessaly::test
