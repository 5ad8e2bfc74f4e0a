/*
 * Defines the numeric vocabulary of the charting component: object classes, chart kinds, symbols,
 * legend places and properties. A property's identifier is computed from its class and a number
 * within that class, and the wrappers of the chart binding pass it on together with an object's
 * handle. The values are a contract with the component, so an enumerator can be renamed but not
 * renumbered.
 */
#pragma once

#include <cstdint>

// The numbers by which the library and the charting component name things. Reports store most of them.

namespace tessaly {

/// An object of the component.
enum class ChartHandle : std::uint32_t { None = 0 };

// These values become the upper half of a property identifier, so each must fit in 16 bits. `Any`
// holds the properties that are not tied to one class, such as the owner.
enum class ChartClass : std::uint32_t {
    Any = 0x0001,
    ErrorReport = 0x0002,
    Root = 0x0003,
    Stream = 0x0004,
    Graph = 0x0201,
    Column = 0x0202,
    AxisX = 0x0203,
    AxisY = 0x0204,
    Legend = 0x0205,
    Font = 0x0206,
};

/// What `oCopy` makes of its source.
enum class ChartCopy { GraphToStream = 10, StreamToGraph = 11 };

/// Any other number is drawn as bars.
enum class GraphType : int {
    Bar = 10,
    BarStock = 12,
    Line = 20,
    Stacked = 30,
    StackedPercent = 32,
    Pie = 40,
    // The horizontal kinds are numbers of their own with no common offset to the upright ones: 10
    // goes with 100, but 12 with 102. A test for `Bar` therefore does not cover them.
    BarHorizontal = 100,
    BarStockHorizontal = 102,
    ResetAll = 400,
};

/// Whether the columns are the categories and the rows the series. Otherwise the arrangement is straight:
/// the rows stand along the X axis and the columns in the legend.
constexpr bool IsCrossed(GraphType type, bool rotated)
{
    // Bars and lines are crossed unless rotated, and the other kinds only when rotated. `Bar`
    // without rotation compares true with false and is crossed; `Stacked` compares false with
    // false and is straight. `BarStock` and `BarHorizontal` are not `Bar` here and go with the
    // second group.
    return (type == GraphType::Bar || type == GraphType::Line) != rotated;
}

/// What marks the points of a line. Any other number marks nothing.
enum class GraphSymbol : int {
    SquareFilled = 1,
    Square = 2,
    CircleFilled = 3,
    Circle = 4,
    TriangleBottomFilled = 5,
    TriangleBottom = 6,
    TriangleTopFilled = 7,
    TriangleTop = 8,
    DiamondFilled = 9,
    Diamond = 10,
    Cross1 = 11,
    Cross2 = 12,
    Star = 13,
};

// The places count from 1, so a 0 names none of them.
enum class LegendPosition : int { Left = 1, Top = 2, Right = 3, Bottom = 4, Best = 5 };

constexpr std::uint32_t PropertyOf(ChartClass owner, std::uint32_t number)
{
    // The number must stay below 65536, or its bits would run into those of the class. `GraphKind`
    // has class 0x0201 and number 1200, which is 0x04B0, and so becomes 0x020104B0.
    return static_cast<std::uint32_t>(owner) << 16 | number;
}

/// A class in the upper half, and the number of one of its properties in the lower.
enum class ChartPropertyId : std::uint32_t {
    // The chart binding sets the error callback on the root object, and the owner on whichever
    // object is given to `LLB_RegisterOwnerObject`.
    ErrorCallback = PropertyOf(ChartClass::Any, 769),
    Owner = PropertyOf(ChartClass::Any, 1025),

    ErrorSource = PropertyOf(ChartClass::ErrorReport, 1),
    ErrorMessage = PropertyOf(ChartClass::ErrorReport, 6),

    // A stream is read in blocks: the count gives the limit for the index that `oAccess` takes
    // with a block, which runs from 0 to the count less one.
    StreamMark = PropertyOf(ChartClass::Stream, 16),
    StreamVersion = PropertyOf(ChartClass::Stream, 32),
    StreamBlockCount = PropertyOf(ChartClass::Stream, 48),
    StreamBlockLength = PropertyOf(ChartClass::Stream, 80),
    StreamBlock = PropertyOf(ChartClass::Stream, 96),

    // Numbers are unique only within a class. 200 stands for the rows left out in a graph, but for
    // a colour in a column or a Y axis and for the header in an X axis, so a bare number means
    // nothing without its class.
    GraphSkipperRotate = PropertyOf(ChartClass::Graph, 4),
    GraphSkipper = PropertyOf(ChartClass::Graph, 100),
    GraphGoTop = PropertyOf(ChartClass::Graph, 110),
    GraphGoBottom = PropertyOf(ChartClass::Graph, 120),
    GraphRowsLeftOut = PropertyOf(ChartClass::Graph, 200),
    GraphColumnCount = PropertyOf(ChartClass::Graph, 320),
    GraphRowCount = PropertyOf(ChartClass::Graph, 330),
    // The legend and the axes are classes of their own, with their settings listed further down.
    // Left and right Y axes share the class `AxisY`, so one set of identifiers serves both, and
    // the handle tells them apart.
    GraphLegend = PropertyOf(ChartClass::Graph, 400),
    GraphAxisX = PropertyOf(ChartClass::Graph, 500),
    GraphAxisYLeft = PropertyOf(ChartClass::Graph, 510),
    GraphAxisYRight = PropertyOf(ChartClass::Graph, 520),
    GraphRatioYToX = PropertyOf(ChartClass::Graph, 600),
    GraphRatioAutoYToX = PropertyOf(ChartClass::Graph, 601),
    GraphAngleZToX = PropertyOf(ChartClass::Graph, 610),
    GraphRatioZToX = PropertyOf(ChartClass::Graph, 620),
    GraphDisplayValues = PropertyOf(ChartClass::Graph, 621),
    // The device context and the four edges of the box have to be assigned before `bStabilize`,
    // which draws into them.
    GraphDeviceContext = PropertyOf(ChartClass::Graph, 710),
    GraphLeft = PropertyOf(ChartClass::Graph, 800),
    GraphTop = PropertyOf(ChartClass::Graph, 810),
    GraphRight = PropertyOf(ChartClass::Graph, 820),
    GraphBottom = PropertyOf(ChartClass::Graph, 830),
    GraphMarginLeft = PropertyOf(ChartClass::Graph, 840),
    GraphMarginTop = PropertyOf(ChartClass::Graph, 850),
    GraphMarginRight = PropertyOf(ChartClass::Graph, 860),
    GraphMarginBottom = PropertyOf(ChartClass::Graph, 870),
    // Each of the three sides has the same four properties, but the numbers follow no common step:
    // ZY lies 100 above XY, while ZX starts at 1110, 210 above it. They cannot be computed from
    // one another.
    GraphSideXYColorFill = PropertyOf(ChartClass::Graph, 900),
    GraphSideXYEffect3d = PropertyOf(ChartClass::Graph, 910),
    GraphSideXYGrid = PropertyOf(ChartClass::Graph, 920),
    GraphSideXYTransparent = PropertyOf(ChartClass::Graph, 930),
    GraphSideZYColorFill = PropertyOf(ChartClass::Graph, 1000),
    GraphSideZYEffect3d = PropertyOf(ChartClass::Graph, 1010),
    GraphSideZYGrid = PropertyOf(ChartClass::Graph, 1020),
    GraphSideZYTransparent = PropertyOf(ChartClass::Graph, 1030),
    GraphSideZXColorFill = PropertyOf(ChartClass::Graph, 1110),
    GraphSideZXEffect3d = PropertyOf(ChartClass::Graph, 1120),
    GraphSideZXGrid = PropertyOf(ChartClass::Graph, 1130),
    GraphSideZXTransparent = PropertyOf(ChartClass::Graph, 1140),
    GraphKind = PropertyOf(ChartClass::Graph, 1200),
    GraphEffect3d = PropertyOf(ChartClass::Graph, 1210),
    GraphEffectFilled = PropertyOf(ChartClass::Graph, 1220),
    // Used with an index from 0, as columns are counted in `oAccess`; a column made by `oNew`
    // comes last.
    GraphColumn = PropertyOf(ChartClass::Graph, 1300),
    GraphTitle = PropertyOf(ChartClass::Graph, 1500),
    GraphTitleFont = PropertyOf(ChartClass::Graph, 1510),
    GraphTitleGap = PropertyOf(ChartClass::Graph, 1600),
    GraphColorBack = PropertyOf(ChartClass::Graph, 1703),

    ColumnValues = PropertyOf(ChartClass::Column, 20),
    ColumnColor = PropertyOf(ChartClass::Column, 200),
    // The four fills have consecutive numbers, 210 to 213; the shadow's stands apart at 220.
    ColumnColorFill1 = PropertyOf(ChartClass::Column, 210),
    ColumnColorFill2 = PropertyOf(ChartClass::Column, 211),
    ColumnColorFill3 = PropertyOf(ChartClass::Column, 212),
    ColumnColorFill4 = PropertyOf(ChartClass::Column, 213),
    ColumnColorFillShadow = PropertyOf(ChartClass::Column, 220),
    ColumnAutoShadow = PropertyOf(ChartClass::Column, 222),
    ColumnWidthX = PropertyOf(ChartClass::Column, 300),
    ColumnOffsetX = PropertyOf(ChartClass::Column, 310),
    ColumnWidthZ = PropertyOf(ChartClass::Column, 320),
    ColumnOffsetZ = PropertyOf(ChartClass::Column, 330),
    ColumnTitle = PropertyOf(ChartClass::Column, 400),
    ColumnTitleFont = PropertyOf(ChartClass::Column, 420),
    ColumnPosInGraph = PropertyOf(ChartClass::Column, 506),
    ColumnPenWidth = PropertyOf(ChartClass::Column, 510),
    ColumnDepth = PropertyOf(ChartClass::Column, 601),
    ColumnSymbol = PropertyOf(ChartClass::Column, 722),

    AxisXLabel = PropertyOf(ChartClass::AxisX, 10),
    AxisXColor = PropertyOf(ChartClass::AxisX, 100),
    AxisXHeader = PropertyOf(ChartClass::AxisX, 200),
    AxisXHeaderFont = PropertyOf(ChartClass::AxisX, 210),
    AxisXTitle = PropertyOf(ChartClass::AxisX, 300),
    AxisXTitleFont = PropertyOf(ChartClass::AxisX, 310),
    AxisXLabelFont = PropertyOf(ChartClass::AxisX, 400),
    AxisXLabelEvery = PropertyOf(ChartClass::AxisX, 512),

    // The Y axis does not repeat the X axis's numbers. The header is 200 there and 500 here, where
    // 200 is the colour, so swapping only the class in an identifier would address another
    // property.
    AxisYFormat = PropertyOf(ChartClass::AxisY, 110),
    AxisYColor = PropertyOf(ChartClass::AxisY, 200),
    AxisYAutoSize = PropertyOf(ChartClass::AxisY, 300),
    AxisYMin = PropertyOf(ChartClass::AxisY, 310),
    AxisYMax = PropertyOf(ChartClass::AxisY, 320),
    AxisYBase = PropertyOf(ChartClass::AxisY, 330),
    AxisYAutoStep = PropertyOf(ChartClass::AxisY, 400),
    AxisYStepMajor = PropertyOf(ChartClass::AxisY, 410),
    AxisYStepMajorColor = PropertyOf(ChartClass::AxisY, 430),
    AxisYStepMinor = PropertyOf(ChartClass::AxisY, 440),
    AxisYStepMinorColor = PropertyOf(ChartClass::AxisY, 460),
    AxisYHeader = PropertyOf(ChartClass::AxisY, 500),
    AxisYHeaderFont = PropertyOf(ChartClass::AxisY, 510),
    AxisYTitle = PropertyOf(ChartClass::AxisY, 600),
    AxisYTitleFont = PropertyOf(ChartClass::AxisY, 610),
    AxisYLabelFont = PropertyOf(ChartClass::AxisY, 700),

    LegendVisible = PropertyOf(ChartClass::Legend, 20),
    LegendPlace = PropertyOf(ChartClass::Legend, 30),
    LegendColorOutLine = PropertyOf(ChartClass::Legend, 32),
    LegendColorBack = PropertyOf(ChartClass::Legend, 33),

    // The font properties of graphs, columns and axes stand in their own classes; what describes a
    // font itself is here once for them all.
    FontName = PropertyOf(ChartClass::Font, 10),
    FontItalic = PropertyOf(ChartClass::Font, 20),
    FontBold = PropertyOf(ChartClass::Font, 30),
    FontUnderline = PropertyOf(ChartClass::Font, 40),
    FontColor = PropertyOf(ChartClass::Font, 50),
};

} // namespace tessaly
