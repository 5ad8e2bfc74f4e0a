/*
 * English wording for graphs that cannot be read, set up or drawn, including the operations named
 * in error messages, such as "drawing" or "reading" a graph.
 */
#pragma once

#include "engine/support/texts/graphs.h"
#include "wording.h"

namespace tessaly::english {

// The strings that end in a colon and a space expect the expression, module, position or property
// right after them. BadGraphValue also states the result, that the value counts as 0, so it has to
// agree with how the graph treats a failed expression. The middle block, from CompilingGraph to
// ReadingGraph, completes "An error occurred while " and so has no capital and no full stop.
inline constexpr Wording graphs[] = {
    {Text::BadGraphLabel, "The expression for the labels of a graph is not valid: "},
    {Text::BadGraphValue, "An expression for the values of a graph is not valid and will count as 0: "},
    {Text::ChartModuleMissing, "Graphs cannot be drawn, because this module could not be loaded: "},
    {Text::GraphNeedsChartModule, "The report contains a graph, but the charting module is not installed."},
    {Text::GraphRecordDamaged, "A graph in the report file is damaged and cannot be read."},

    {Text::CompilingGraph, "compiling the expressions of a graph"},
    {Text::LoadingChartModule, "loading the charting module"},
    {Text::UsingChartModule, "using the charting module"},
    {Text::DrawingGraph, "setting up or drawing a graph"},
    {Text::ReadingGraph, "reading a graph"},

    {Text::NoSuchGraphColumn, "The graph has no column at this position: "},

    {Text::NoSuchChartProperty, "This part of a graph has no such property: "},
    {Text::WrongChartValue, "A property of a graph was given a value that it cannot take: "},
    {Text::ChartStreamDamaged, "The stored settings of a graph are damaged. The graph is left out."},
};

} // namespace tessaly::english
