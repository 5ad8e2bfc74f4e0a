/*
 * Checks what a cross-tab section makes of its row, column and summary expressions: the lines it
 * yields, the grid of its fields, what survives saving, and how bad expressions and cancelled runs
 * end. Tests set up the section through a builder, then read the outcome from its fields, its data
 * source or a compiled block. Complaints are read from the recorded prompts.
 */
#include "engine/datasources/crosstab/data_source_ct.h"
#include "harness/cross_tab_builder.h"
#include "harness/dbf_writer.h"
#include "harness/expressions.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "platform/runtime/error.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const CrossTabSpec orders{"ORDERS.DBF", "Orders.Custno", "Year(Orders.Ordered)", "Orders.Amount"};

/// The row texts of a cross-tab over one field.
QStringList LinesOver(const QString& type, const std::vector<Value>& values, const QString& picture = {})
{
    const ScratchDirectory scratch;
    std::vector<Row> rows;
    for (const Value& value : values)
        rows.push_back({value});
    MakeTable(scratch.Path("T.DBF"), "DBFNTX", Structure("R " + type), rows);

    ReportDocument report;
    report.cDefaultDataPath = scratch.Path();
    tsCrossTabSection& section =
        AddCrossTab(report, {"T.DBF", "T.R", "1", "1", SumFunction::Sum, "9", picture});
    // Compiled once, then called for each line: it reads the row the source stands on at that
    // moment.
    const Block row = section.ExpBlk("Row.Row");
    section.PrepareData(false);

    QStringList lines;
    // GoTop returns false on an empty result, so a table without rows gives an empty list.
    for (bool more = section.DataSource()->GoTop(); more; more = section.DataSource()->SkipNext())
        lines.append(row().AsText());
    return lines;
}

TEST(CrossTabSection, HasOneLineForEachRowTextInTheOrderOfTheValues)
{
    const QString same(40, u'x');
    // Seven rows give five lines: equal texts merge, the blank one leads, and case decides only
    // between texts that are otherwise equal, so B and b both come before C.
    EXPECT_THAT(LinesOver("C 5", {"b", "B", "a", "b", "", "B", "C"}), ElementsAre("", "a", "B", "b", "C"));
    // The texts differ only in their 41st character, so a key cut at 40 would merge them.
    EXPECT_THAT(LinesOver("C 45", {same + "2", same + "1", same + "2"}), ElementsAre(same + "1", same + "2"));
    // Numbers sort by value: as text, 10.0 would come before 9.5.
    EXPECT_THAT(LinesOver("N 6 1", {10, -2, 9.5, -10, 0}, "999.9"),
                ElementsAre("-10.0", "-2.0", "0.0", "9.5", "10.0"));
    EXPECT_THAT(LinesOver("L", {false, true}), ElementsAre("T", "F"));
    EXPECT_THAT(LinesOver("D", {Date(2024, 3, 1), Date(2023, 9, 1), Date(2023, 3, 1)}, "@S5"),
                ElementsAre("03/01", "09/01"));
    EXPECT_THAT(LinesOver("C 5", {}), IsEmpty());
}

TEST(CrossTabSection, PlacesItsFieldsInOneGrid)
{
    ReportDocument report;
    const tsCrossTabSection& section = AddCrossTab(report, orders);
    // Checks the type and vertical fit of a field before returning it, so each use below tests
    // more than the edge it compares.
    const auto at = [&](BandType band, std::size_t index, DrawObjectType type) -> const tsRectangle& {
        const tsRectangle& field = *Band(section, band).aObjList.at(index);
        EXPECT_EQ(field.ObjType(), type);
        EXPECT_EQ(field.AbsTop(), Band(section, band).nCanvasBottom);
        EXPECT_GE(field.AbsBottom(), Band(section, band).nCanvasTop);
        return field;
    };

    const auto& row = at(BandType::Body, 0, DrawObjectType::RowField);
    const auto& sum = at(BandType::Body, 1, DrawObjectType::SumField);
    EXPECT_EQ(at(BandType::PostBody, 0, DrawObjectType::TagField).AbsRight(), row.AbsRight());
    for (const auto* cell : {&sum, &at(BandType::PageHeader, 0, DrawObjectType::ColField),
                             &at(BandType::PostBody, 1, DrawObjectType::TotalField)}) {
        // Heading, sum and total share a left edge and a width, which keeps a column straight from
        // band to band.
        EXPECT_EQ(cell->AbsLeft(), row.AbsRight());
        EXPECT_EQ(cell->AbsWidth(), sum.AbsWidth());
    }
    EXPECT_EQ(Band(section, BandType::PageFooter).nCanvasHeight, 0);
}

TEST(CrossTabSection, KeepsItsDefinitionThroughAChangeOfOneValueAndAProtectedFile)
{
    ReportDocument report;
    tsCrossTabSection& section = AddCrossTab(report, orders);
    section._SetValues({.cRowPict = "@! XXX", .cColPict = "9999", .cSumPict = "9,999.9"});
    // Sets one value only; the pictures given just before must survive, as the loaded copy shows.
    section._SetValues({.nSumFunction = SumFunction::Minimum});
    SetPassword(report, "secret");

    ReportDocument copy;
    Load(copy, Saved(report));
    ASSERT_TRUE(copy.Connect2Source());
    auto& read = dynamic_cast<tsCrossTabSection&>(*copy.Sections().front());
    const tsDataSourceCT& source = *read.CrossTabSource();
    EXPECT_THAT((QStringList{read.cRowExp, source.cRowPicture, read.cColExp, source.cColumnPicture,
                             read.cSumExp, source.cSumPicture}),
                ElementsAre(orders.row, "@! XXX", orders.column, "9999", orders.summary, "9,999.9"));
    EXPECT_EQ(read.ExpBlk("sum.tag")(), Value("Minimum"));
    EXPECT_EQ(read.Fields().size(), source.Fields().size());
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(CrossTabSection, ReportsEachExpressionThatDoesNotCompileButNoBlankOne)
{
    ReportDocument report;
    const tsCrossTabSection& section = AddCrossTab(report, {"ORDERS.DBF", "Orders.Nothing", "", "1 +"});
    // The blank column expression is no error, so three expressions give two complaints. A wrong
    // count must stop the test, as the next lines index the list.
    ASSERT_EQ(Prompted().errors.size(), 2);
    EXPECT_TRUE(Prompted().errors[0].contains("row expression is not valid: Orders.Nothing"));
    EXPECT_TRUE(Prompted().errors[1].contains("summary expression is not valid: 1 +"));
    EXPECT_TRUE(section.bRowBlk().IsNil() && section.bColBlk().IsNil() && section.bSumBlk().IsNil());
}

TEST(CrossTabSection, KeepsABlockThatAHostGaveWithoutAText)
{
    ReportDocument report;
    tsCrossTabSection& section = AddCrossTab(report, orders);
    // The column has a block but no text, so the block stays. The summary has both and its text
    // wins: the result is 2, not the block's 1.
    section._SetValues({.cColExp = "",
                        .bColBlk = [] { return Value("all"); },
                        .cSumExp = "2",
                        .bSumBlk = [] { return Value(1); }});
    section.InitExpressions();
    EXPECT_EQ(section.CrossTabSource()->bColumnBlk(), Value("all"));
    EXPECT_EQ(section.CrossTabSource()->bSumBlk(), Value(2));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(CrossTabSection, OnlyAFullPreparationFailsOrCanBeCancelled)
{
    struct CancelledReport : ReportDocument {
        bool Quit() override { return true; }
    } report;
    tsCrossTabSection& section = AddCrossTab(report, orders);
    report.nYieldAfter = 10;
    EXPECT_THROW(section.PrepareData(false), Error);
    // The broken-off run must leave no rows behind.
    EXPECT_FALSE(section.DataSource()->GoTop());

    // The report still quits and the row block now throws as well, yet PrepareData(true) succeeds.
    section._SetValues({.bRowBlk = []() -> Value { throw Error("failed"); }});
    EXPECT_TRUE(section.PrepareData(true));
}

} // namespace
} // namespace tessaly::test
