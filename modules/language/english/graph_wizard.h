/*
 * Provides the English text of the wizard that defines a graph, as one constant table. After the
 * page names and the choice of data source, the blocks follow the pages in order: columns, style,
 * the axes, legend and frame. Some strings occur under two identifiers, such as "Automatic" for
 * the scale and for the steps, or "Fields" and "Title" beside similar entries elsewhere; separate
 * identifiers let each place be reworded without touching the other.
 */
#pragma once

#include "engine/support/texts/graph_wizard.h"
#include "wording.h"

namespace tessaly::english {

// The GraphTree strings are patterns for the lines of the column tree. GraphTreeColumn takes a
// number, so 2 gives "Column 2". GraphTreeValue takes a number and then the content, so 1 and
// SALES give "Data Value 1:  SALES", with two spaces after the colon as in GraphTreeTitle. The
// arrows in "< Back" and "Next >" are part of the strings. An identifier need not match its
// wording: GraphPrevious reads "Back" and GraphRotated reads "Swap rows and columns", so search
// for the identifier when tracing a label from the screen.
inline constexpr Wording graph_wizard[] = {
    {Text::GraphPrevious, "< Back"},
    {Text::GraphNext, "Next >"},
    {Text::GraphDone, "OK"},
    {Text::GraphColumnsPage, "Columns"},
    {Text::GraphStylePage, "Style"},
    {Text::GraphXAxisPage, "X Axis"},
    {Text::GraphYAxisPage, "Y Axis"},
    {Text::GraphLegendPage, "Legend"},
    {Text::GraphFramePage, "Frame"},

    {Text::GraphOwnSourceTree, "Tables of the graph (right-click for commands):"},
    {Text::GraphUsesSection, "Show the current row of the graph's section"},
    {Text::GraphUsesOwnSource, "Show all rows of a data source of its own"},

    {Text::GraphColumnTree, "Columns (right-click for commands):"},
    {Text::GraphRowLabels, "X axis labels:"},
    {Text::GraphShowFields, "Show field list"},
    {Text::GraphTitle, "Title"},
    {Text::GraphFieldList, "Fields"},
    {Text::GraphTreeRoot, "Graph"},
    {Text::GraphTreeColumn, "Column %1"},
    {Text::GraphTreeTitle, "Title:  %1"},
    {Text::GraphTreeValue, "Data Value %1:  %2"},
    {Text::GraphAddColumn, "Add Column"},
    {Text::GraphInsertColumn, "Insert Column"},
    {Text::GraphDeleteColumn, "Delete Column"},
    {Text::GraphAddValue, "Add Data Value"},
    {Text::GraphEditTitle, "Edit Title"},
    {Text::GraphEditValue, "Edit Expression"},
    {Text::GraphValueCaption, "Data Value Expression"},
    {Text::GraphLabelCaption, "X Axis Label Expression"},

    {Text::GraphThreeD, "3-D"},
    {Text::GraphFilled, "Filled"},
    {Text::GraphRotated, "Swap rows and columns"},
    {Text::GraphBackColor, "Background colour"},
    {Text::GraphBars, "Bars"},
    {Text::GraphLines, "Lines"},
    {Text::GraphPies, "Pies"},
    {Text::GraphHorizontalBars, "Horizontal bars"},
    {Text::GraphStacks, "Stacked bars"},
    {Text::GraphPercentStacks, "Stacked bars in percent"},
    {Text::GraphTitleFont, "Title font"},

    {Text::GraphLabelEvery, "Label every"},
    {Text::GraphHeader, "Header"},
    {Text::GraphScale, "Scale"},
    {Text::GraphAutoScale, "Automatic"},
    {Text::GraphMinimum, "Minimum"},
    {Text::GraphMaximum, "Maximum"},
    {Text::GraphBase, "Base"},
    {Text::GraphFormat, "Format"},
    {Text::GraphSteps, "Steps"},
    {Text::GraphAutoSteps, "Automatic"},
    {Text::GraphMajorStep, "Major"},
    {Text::GraphMinorStep, "Minor"},
    {Text::GraphLabelFont, "Label font"},
    {Text::GraphHeaderFont, "Header font"},
    {Text::GraphMajorColor, "Colour of the major lines"},
    {Text::GraphMinorColor, "Colour of the minor lines"},

    {Text::GraphShowLegend, "Show the legend"},
    {Text::GraphLegendPlace, "Position"},
    {Text::GraphLegendAbove, "At the top"},
    {Text::GraphLegendLeft, "On the left"},
    {Text::GraphLegendBest, "Where it fits best"},
    {Text::GraphLegendRight, "On the right"},
    {Text::GraphLegendBelow, "At the bottom"},
    {Text::GraphBorderColor, "Border colour"},
    {Text::GraphLegendFont, "Legend font"},

    {Text::GraphLeftWall, "Left wall"},
    {Text::GraphBackWall, "Back wall"},
    {Text::GraphFloor, "Floor"},
    {Text::GraphAngle, "Angle of view"},
    {Text::GraphGrid, "Grid"},
    {Text::GraphFillColor, "Fill colour"},
};

} // namespace tessaly::english
