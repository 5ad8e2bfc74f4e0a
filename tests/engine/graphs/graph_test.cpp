/*
 * Exercises graphs in memory, without files or printing: defaults, the row cursor, values and
 * labels, axis figures, columns and fonts. Some tests go through the LLB functions, which take a
 * component handle instead of the object. Values and labels are those taken over when a row was
 * last fetched, so a column or expression that is added later shows nothing until the next fetch.
 */
#include "engine/drawobjects/object_properties.h"
#include "engine/graphs/graph_callbacks.h"
#include "engine/graphs/graph_fixture.h"
#include "harness/graphs.h"
#include "harness/page_records.h"
#include "platform/runtime/error.h"

#include <set>

namespace tessaly::test {
namespace {

using namespace testing;

// The text is a mere "0"; what counts is the block, which returns its own copy of the value, so
// the caller's may go.
GraphExpression Giving(const Value& value)
{
    return {"0", [value] { return value; }};
}

QuadValue ValuesOf(const tsGraphColumn& column)
{
    return LLBGetColumnValue(column.ComponentHandle());
}

} // namespace

TEST(Graph, ANewOneHasFlatFilledBarsAndTheThreeDSwitchSetsItsFollowers)
{
    tsGraph graph;
    EXPECT_TRUE(graph.IsTypeBar() && graph.EffectFilled() && !graph.Effect3d() && graph.IsCrossed());
    EXPECT_TRUE(graph.oAxisYLeft->AutoSize() && graph.oAxisYLeft->AutoStep());
    EXPECT_TRUE(graph.oLegend->Visible() && graph.oLegend->IsOnBest());
    EXPECT_EQ(graph.oAxisX->LabelEvery(), 1);

    for (const bool on : {true, false}) {
        graph.SetEffect3d(on);
        EXPECT_THAT((std::array{graph.AngleZToX(), graph.RatioZToX()}), Each(on ? 38 : 0));
        EXPECT_THAT((std::array{graph.SideXYEffect3d(), graph.SideZYEffect3d(), graph.SideZXEffect3d()}),
                    Each(on));
    }
    graph.TypeResetAll();
    EXPECT_FALSE(graph.IsTypeBar());
}

TEST(Graph, TheCursorStopsAtBothEnds)
{
    tsGraph graph;
    Fill(graph, {{"A"}, {"a", "b", "c", "d"}, {{1}, {2}, {3}, {4}}});
    for (const auto& [rows, moved, label] :
         {std::tuple{5, 1, "d"}, {-10, -2, "a"}, {INT_MAX, 1, "d"}, {-1, -1, "b"}}) {
        graph.GoTop();
        // Starts on c, the third of four rows. One step forward and two back are left, so 5 moves
        // 1 to d and -10 moves -2 to a; INT_MAX must not overflow when added to the row.
        graph.Skip(2);
        EXPECT_EQ(LLBCallBackSkipper(graph.ComponentHandle(), rows), moved);
        EXPECT_EQ(graph.oAxisX->Label(), label);
    }
}

TEST(Graph, EachValueKeepsItsPlace)
{
    tsGraph graph;
    // The reference stays good when the next column is added, as the graph holds its columns by
    // pointer.
    const auto& gaps = graph.AddColumn({"Gaps", {{}, Giving(2.5), Giving("text"), Giving(Date(2024, 1, 2))}});
    const auto& failing = graph.AddColumn(
        {"Failing", {{"0", []() -> Value { throw Error("No"); }}, Giving(Date()), Giving(7)}});
    graph.Fetch();
    // An empty expression and a text give 0 but keep their place, so 2.5 stays second; a date
    // counts as its Julian day.
    EXPECT_THAT(ValuesOf(gaps), ElementsAre(0, 2.5, 0, Date(2024, 1, 2).JulianDay()));
    EXPECT_THAT(ValuesOf(failing), ElementsAre(0, 0, 7, 0));
}

TEST(Graph, ARowThatIsNotThereGivesZerosAndNoLabel)
{
    tsGraph graph;
    const auto& early = graph.AddColumn({"Early", {Giving(1)}});
    graph.oAxisX->SetAxisInfo(Giving("label"));
    graph.GoBottom();
    graph.Skip(1);
    EXPECT_THAT(ValuesOf(early), Each(0));
    EXPECT_EQ(graph.oAxisX->Label(), "");

    graph.Zap();
    graph.oAxisX->SetAxisInfo({});
    graph.Fetch();
    // Added after the fetch, so the column has no values until the next Fetch() below.
    const auto& late = graph.InsertColumn({"Late", {Giving(2)}}, 1);
    graph.oAxisX->SetAxisInfo(Giving("label"));
    EXPECT_THAT(ValuesOf(late), Each(0));
    EXPECT_EQ(graph.oAxisX->Label(), "");
    EXPECT_THAT(TextsOf(Displayed(graph)), IsSupersetOf({"Early", "Late"}));

    graph.Fetch();
    graph.GoBottom();
    EXPECT_EQ(ValuesOf(late).front(), 2);
    EXPECT_EQ(graph.oAxisX->Label(), "label");
}

TEST(Graph, AxisFiguresFollowThePictureOrArePlain)
{
    const tsGraph graph;
    // Without a picture, or with a blank one, figures show neither the binary noise of 0.1 + 0.2
    // nor an exponent.
    for (const auto& [picture, value, shown] : {std::tuple{"", 1200.0, "1200"},
                                                {"", -0.25, "-0.25"},
                                                {"", 0.1 + 0.2, "0.3"},
                                                {" ", 0.0, "0"},
                                                {"", 12345678901234.0, "12345678901234"},
                                                {"999,999.99", 1234.5, "1,234.50"}}) {
        graph.oAxisYLeft->cPicture = picture;
        EXPECT_EQ(LLBCallBackYAxisFormat(graph.oAxisYLeft->ComponentHandle(), value), shown);
    }
}

TEST(Graph, ValuesAreAddedAtTheFirstGap)
{
    tsGraph graph;
    auto& column = graph.AddColumn({"A", {{"one"}}});
    EXPECT_TRUE(column.SetGetValue({"three"}, 3));
    EXPECT_FALSE(column.SetGetValue({"five"}, 5));
    // Depth ignores a value set beyond a gap: place 2 is empty, so it stays 1. Filling 2 gives
    // depth 2, and the next free place after that is 4, as 3 is taken.
    EXPECT_EQ(column.Depth(), 1);
    for (const auto& [text, taken, depth] :
         {std::tuple{"two", true, 2}, {"four", true, 4}, {"five", false, 4}}) {
        EXPECT_EQ(column.SetNextGetValue({text}), taken);
        EXPECT_EQ(column.Depth(), depth);
    }
    EXPECT_EQ(column.GetValueExp(2), "two");
    // Place 0 stands for the value at the current depth, here 4.
    EXPECT_EQ(column.GetValueExp(0), "four");
}

TEST(Graph, ColumnsKeepTheirOrderInTheComponentAndDistinctColours)
{
    tsGraph graph;
    for (int number = 0; number < 30; ++number)
        graph.AddColumn({QString::number(number)});
    // Positions count from 1, so this removes the column titled "1", and the insertion brings the
    // number back to 30.
    graph.DeleteColumn(2);
    graph.InsertColumn({"First"}, 1);
    EXPECT_THROW(graph.DeleteColumn(31), Error);
    EXPECT_THROW(graph.InsertColumn({}, 0), Error);

    std::vector<ChartHandle> handles;
    std::set<std::uint32_t> colours;
    for (const auto& column : graph.Columns()) {
        handles.push_back(column->ComponentHandle());
        colours.insert(column->ColorFill().Packed());
    }
    EXPECT_EQ(graph.Columns().front()->Title(), "First");
    EXPECT_EQ(oWalk(graph.ComponentHandle()), handles);
    EXPECT_THAT(colours, SizeIs(30));
}

TEST(Graph, SwappingFontsTwiceGivesAllColumnsTheFirstOnes)
{
    const GraphFontStyle labels{"Times New Roman", true, false, true, Colors::Grey};
    const GraphFontStyle first{"Courier New", false, true};
    tsGraph graph;
    graph.oAxisX->oLabelFont.SetStyle(labels);
    // With no columns there is nothing to swap, and the axis keeps its font.
    graph.SwapXAxisAndColFonts();
    graph.AddColumn({"A"}).oTitleFont.SetStyle(first);
    const tsGraphFont& second = graph.AddColumn({"B"}).oTitleFont;

    graph.SwapXAxisAndColFonts();
    // The first column's font goes to the axis and the axis font to both columns. The style that B
    // had is lost, so the second swap gives it that of A.
    EXPECT_TRUE(graph.oAxisX->oLabelFont.Style() == first && second.Style() == labels);
    graph.SwapXAxisAndColFonts();
    EXPECT_TRUE(graph.oAxisX->oLabelFont.Style() == labels && second.Style() == first);
}

TEST(Graph, TheDesignerMayOnlyDeleteItAndOffersTheWizard)
{
    using enum ObjectProperty;
    const tsGraph graph;
    EXPECT_TRUE(graph.CanPerformEditAction(EditActionCode::Delete));
    EXPECT_FALSE(graph.CanPerformEditAction(EditActionCode::Copy) || graph.CanPerformEditAction());
    EXPECT_THAT(graph.Properties(), ElementsAre(PrintWhen, Border, Shadow, Background, GraphWizard));
}

} // namespace tessaly::test
