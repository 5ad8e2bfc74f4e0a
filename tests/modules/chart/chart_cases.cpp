/*
 * Supplies the rows and settings that the chart tests run through, from ordinary quarters to
 * infinities. A test fills a graph with rows, gives it a kind through `MakeStraight`, and may then
 * apply a setting. That order matters: a setting may replace the kind or even the rows, and some
 * reach for the second and third column, which must be there by then. Nothing is random, so each
 * call gives the same data again.
 */
#include "modules/chart/chart_cases.h"

#include <cmath>
#include <limits>

namespace tessaly::test {
namespace {

// The curves run over 12 and 7 radians whatever the count, so more rows only make them denser. The
// remainder adds a jag of 0 to 10: row 2 gives 14 % 11 = 3. The first column stays within 30 and
// 100, the second within 5 and 45.
GraphRows Wave(int count, const QString& label)
{
    GraphRows rows{{"Level", "Flow"}};
    for (int row = 0; row < count; ++row) {
        rows.labels << label + QString::number(row + 1);
        rows.values.push_back(
            {60 + 30 * std::sin(row * 12.0 / count) + row * 7 % 11, 25 + 20 * std::cos(row * 7.0 / count)});
    }
    return rows;
}

void NameAxes(tsGraph& graph)
{
    graph.oAxisX->SetTitle("Quarter");
    graph.oAxisX->SetHeader("2024");
    graph.oAxisYLeft->SetTitle("Sales");
    graph.oAxisYLeft->SetHeader("Dollars");
    graph.oAxisYLeft->cPicture = "$ 999";
}

void AddRightAxis(tsGraph& graph)
{
    graph.oAxisYRight->SetTitle("Share of target");
    graph.oAxisYRight->SetHeader("%");
    graph.oAxisYRight->SetAutoSize(false);
    graph.oAxisYRight->SetMax(125);
}

// The span of 120 holds four major steps of 30, each of three minor ones. The highest value of
// `Quarters`, 172, lies above the maximum, so this also tries a value beyond the scale.
void FixScale(tsGraph& graph)
{
    tsGraphAxisY& axis = *graph.oAxisYLeft;
    axis.SetAutoSize(false);
    axis.SetMin(40);
    axis.SetMax(160);
    axis.SetBase(100);
    axis.SetAutoStep(false);
    axis.SetStepMajor(30);
    axis.SetStepMinor(10);
}

// Column s has 10s + 4r in row r, so the thirteen lines run parallel and never cross. The titles
// are the numbers 1 to 13, from which each column gets its symbol back.
void UseAllSymbols(tsGraph& graph)
{
    GraphRows rows{.labels = {"A", "B", "C"}, .values = {{}, {}, {}}};
    for (int symbol = 1; symbol <= 13; ++symbol) {
        rows.columns << QString::number(symbol);
        for (int row = 0; row < 3; ++row)
            rows.values[row].push_back(symbol * 10 + row * 4);
    }
    Fill(graph, rows);
    MakeStraight(graph, GraphType::Line);
    for (const auto& column : graph.Columns()) {
        column->SetSymbol(GraphSymbol{column->Title().toInt()});
        column->SetPenWidth(1);
    }
}

// One row of six columns, so each column is a slice. The smallest has 14 of 986, about 5 degrees,
// which leaves its label little room.
void PullOutSlice(tsGraph& graph)
{
    Fill(graph,
         {{"Road", "Air", "Courier", "Pickup", "Rail", "Sea"}, {"2024"}, {{420, 260, 180, 90, 22, 14}}});
    MakeStraight(graph, GraphType::Pie);
    graph.Columns()[1]->SetOffsetX(30);
    graph.SetDisplayValues(true);
    graph.SetColorBack({250, 246, 236});
}

} // namespace

GraphRows Quarters()
{
    return {{"North", "South", "West"},
            {"Q1", "Q2", "Q3", "Q4"},
            {{120, 80, 55}, {145, 95, 70}, {110, 130, 92}, {172, 118, 104}}};
}

GraphRows Prices()
{
    return {{"Cocoa"},
            {"Mon", "Tue", "Wed", "Thu", "Fri"},
            {{52, 58, 50, 56}, {56, 61, 54, 59}, {59, 60, 51, 53}, {53, 57, 48, 50}, {50, 63, 49, 62}},
            4};
}

GraphRows UsualRows(GraphType type)
{
    return type == GraphType::BarStock || type == GraphType::BarStockHorizontal ? Prices() : Quarters();
}

// `WhatHasNoRoomIsCounted` takes the last set and counts on its 1000 rows, so new sets go before
// it.
std::vector<NamedRows> AwkwardRows()
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const QString longName = "Wholesale Provisions and Fine Foods";
    return {
        {"No columns", {}},
        {"No rows", {{"North", "South"}}},
        {"One value", {{"North"}, {"Q1"}, {{42}}}},
        {"Equal values", {{"North", "South"}, {"Q1", "Q2", "Q3"}, {{7, 7}, {7, 7}, {7, 7}}}},
        {"Zeros", {{"North", "South"}, {"Q1", "Q2"}, {{0, 0}, {0, 0}}}},
        {"Both signs", {{"North", "South"}, {"Q1", "Q2", "Q3"}, {{35, -12}, {-48, 20}, {14, 27.5}}}},
        {"All negative",
         {{"North", "South"}, {"Q1", "Q2", "Q3"}, {{-0.035, -0.012}, {-0.048, -0.02}, {-0.014, -0.03}}}},
        {"Extremes",
         {{"North", "South"}, {"Q1", "Q2", "Q3"}, {{1e300, -infinity}, {std::nan(""), 1e-300}, {5, 6}}}},
        {"Long names",
         {{longName, longName},
          {longName, "Nettlecombe Cafe", longName, "Inn", longName},
          {{1, 2}, {3, 2}, {4, 5}, {2, 2}, {1, 3}}}},
        {"Twelve rows", Wave(12, "Warehouse ")},
        {"Forty rows", Wave(40, "Week ")},
        {"A thousand rows", Wave(1000, {})},
    };
}

std::vector<NamedSetting> Variations()
{
    return {
        {"Titles and headers", NameAxes},
        {"A right axis", AddRightAxis},
        {"Horizontal, all axes named",
         [](tsGraph& graph) {
             MakeStraight(graph, GraphType::BarHorizontal);
             NameAxes(graph);
             AddRightAxis(graph);
         }},
        {"A fixed scale", FixScale},
        {"Lines that leave the scale",
         [](tsGraph& graph) {
             MakeStraight(graph, GraphType::Line);
             FixScale(graph);
             // Set after `FixScale`, whose minimum of 40 it replaces: 55 and 70 now lie below the
             // scale and 172 above it.
             graph.oAxisYLeft->SetMin(75);
         }},
        {"Crossed, legend on the left",
         [](tsGraph& graph) {
             graph.SetSkipperRotate(false);
             graph.oLegend->OnLeft();
         }},
        {"Not filled, legend on top",
         [](tsGraph& graph) {
             graph.SetEffectFilled(false);
             graph.oLegend->OnTop();
         }},
        {"All symbols", UseAllSymbols},
        {"A slice pulled out", PullOutSlice},
        {"Walls and proportions",
         [](tsGraph& graph) {
             graph.SetSideXYColorFill({255, 250, 232});
             graph.SetSideZYTransparent(true);
             graph.SetSideZXEffect3d(true);
             graph.SetRatioAutoYToX(false);
             graph.SetRatioYToX(100);
         }},
        {"Three values to a column",
         [](tsGraph& graph) {
             // With a depth of 3 the three numbers of a quarter, such as 120, 80 and 55, belong to
             // the single column.
             Fill(graph, {{"Range"}, Quarters().labels, Quarters().values, 3});
             MakeStraight(graph, GraphType::BarStock);
             graph.SetDisplayValues(true);
         }},
        {"Narrow and shifted columns",
         [](tsGraph& graph) {
             graph.Columns()[1]->SetWidthX(40);
             graph.Columns()[2]->SetOffsetX(-50);
             graph.Columns()[2]->SetWidthZ(40);
             graph.oAxisX->SetLabelEvery(2);
         }},
    };
}

void MakeStraight(tsGraph& graph, GraphType type)
{
    graph.SetType(type);
    // `IsCrossed` is asked about the unrotated graph: where that is crossed, as for bars, rotating
    // makes it straight; where it isn't, as for pies, the graph stays unrotated.
    graph.SetSkipperRotate(IsCrossed(type, false));
}

} // namespace tessaly::test
