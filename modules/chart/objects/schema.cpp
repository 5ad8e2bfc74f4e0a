/*
 * Holds the tables that say which properties and fixed parts each class of objects has. An id
 * carries its class in the bits above the lower 16, so flat tables serve all classes and users
 * filter by id. A property's initial value is both its default and the definition of its type, on
 * which assignment checks and stream decoding rely. Settings are written to streams, whereas
 * working properties last only as long as their object.
 */
#include "objects/schema.h"

#include "objects/palette.h"

#include <algorithm>

namespace tessaly::chart {
namespace {

using enum ChartPropertyId;

constexpr Color ink{52, 58, 66};
constexpr Color axisGrey{120, 128, 138};
constexpr Color lineGrey{206, 211, 218};

// Callbacks, handles and pointers mean something only in the running process, and the stream's
// Encode has no form for them: it ends in std::get<int>, which throws for such types. They must
// therefore stay out of Settings.
std::span<const PropertySpec> WorkingProperties()
{
    // The table is static because spans and pointers into it are handed out and must stay valid.
    static const PropertySpec properties[] = {
        {ErrorCallback, ChartCallback::Notify{}},
        {Owner, static_cast<ChartOwner*>(nullptr)},
        {ErrorSource, ChartHandle::None},
        {ErrorMessage, QString()},
        {StreamMark, 0},
        {StreamVersion, 0},
        {GraphSkipper, ChartCallback::Skip{}},
        {GraphGoTop, ChartCallback::Notify{}},
        {GraphGoBottom, ChartCallback::Notify{}},
        {GraphRowsLeftOut, 0},
        {GraphColumnCount, 0},
        {GraphRowCount, 0},
        {GraphDeviceContext, static_cast<DeviceContext*>(nullptr)},
        {GraphLeft, 0},
        {GraphTop, 0},
        {GraphRight, 0},
        {GraphBottom, 0},
        {GraphMarginLeft, 0},
        {GraphMarginTop, 0},
        {GraphMarginRight, 0},
        {GraphMarginBottom, 0},
        {GraphTitleGap, 0},
        {ColumnValues, ChartCallback::Values{}},
        {AxisXLabel, ChartCallback::Label{}},
        {AxisYFormat, ChartCallback::Format{}},
    };
    return properties;
}

} // namespace

// The order of the rows sets the order in which a stream is written, but reading goes by id, so
// rows may move. Changing the type of an initial value is another matter: entries already stored
// would be decoded as the new type.
std::span<const PropertySpec> Settings()
{
    // The literal decides the type: 20.0 makes a double property, which would refuse doubles if it
    // were written as 20. Enumerations are cast because they are kept as int. In rows with a
    // shade, Color{} only supplies the type, since Node::Access computes the colour until one is
    // set.
    static const PropertySpec settings[] = {
        {GraphKind, static_cast<int>(GraphType::Bar)},
        {GraphTitle, QString()},
        {GraphSkipperRotate, false},
        {GraphEffect3d, false},
        {GraphEffectFilled, true},
        {GraphDisplayValues, false},
        {GraphColorBack, Colors::White},
        {GraphRatioYToX, 75},
        {GraphRatioAutoYToX, true},
        {GraphAngleZToX, 0},
        {GraphRatioZToX, 0},
        {GraphSideXYColorFill, Colors::White},
        {GraphSideXYEffect3d, false},
        {GraphSideXYGrid, true},
        {GraphSideXYTransparent, false},
        {GraphSideZYColorFill, Color{241, 243, 246}},
        {GraphSideZYEffect3d, false},
        {GraphSideZYGrid, true},
        {GraphSideZYTransparent, false},
        {GraphSideZXColorFill, Color{232, 235, 240}},
        {GraphSideZXEffect3d, false},
        {GraphSideZXGrid, true},
        {GraphSideZXTransparent, false},

        {ColumnTitle, QString()},
        {ColumnDepth, 0},
        {ColumnColorFill1, SeriesColor(0)},
        {ColumnColorFill2, Color{}, secondShade},
        {ColumnColorFill3, Color{}, -0.4},
        {ColumnColorFill4, Color{}, 0.78},
        {ColumnColor, Color{}, outlineShade},
        {ColumnColorFillShadow, Color{}, sideShade},
        {ColumnAutoShadow, true},
        {ColumnWidthX, 100},
        {ColumnOffsetX, 0},
        {ColumnWidthZ, 100},
        {ColumnOffsetZ, 0},
        {ColumnPenWidth, 2},
        {ColumnSymbol, static_cast<int>(GraphSymbol::CircleFilled)},

        {AxisXTitle, QString()},
        {AxisXHeader, QString()},
        {AxisXColor, axisGrey},
        {AxisXLabelEvery, 1},

        {AxisYTitle, QString()},
        {AxisYHeader, QString()},
        {AxisYColor, axisGrey},
        {AxisYAutoSize, true},
        {AxisYMin, 0.0},
        {AxisYMax, 100.0},
        {AxisYBase, 0.0},
        {AxisYAutoStep, true},
        {AxisYStepMajor, 20.0},
        {AxisYStepMinor, 10.0},
        {AxisYStepMajorColor, lineGrey},
        {AxisYStepMinorColor, Color{238, 240, 243}},

        {LegendVisible, true},
        {LegendPlace, static_cast<int>(LegendPosition::Best)},
        {LegendColorOutLine, lineGrey},
        {LegendColorBack, Colors::White},

        {FontName, QString("Arial")},
        {FontItalic, false},
        {FontBold, false},
        {FontUnderline, false},
        {FontColor, ink},
    };
    return settings;
}

// The Node constructor follows this table recursively, so no class may contain itself, directly or
// through another part; construction would never end. Both Y axes are of one class, so each gets
// its own set of the fonts listed once here.
std::span<const PartSpec> Parts()
{
    static constexpr PartSpec parts[] = {
        {GraphLegend, ChartClass::Legend},   {GraphAxisX, ChartClass::AxisX},
        {GraphAxisYLeft, ChartClass::AxisY}, {GraphAxisYRight, ChartClass::AxisY},
        {GraphTitleFont, ChartClass::Font},  {ColumnTitleFont, ChartClass::Font},
        {AxisXTitleFont, ChartClass::Font},  {AxisXHeaderFont, ChartClass::Font},
        {AxisXLabelFont, ChartClass::Font},  {AxisYTitleFont, ChartClass::Font},
        {AxisYHeaderFont, ChartClass::Font}, {AxisYLabelFont, ChartClass::Font},
    };
    return parts;
}

const PropertySpec* FindProperty(ChartClass kind, Id id)
{
    // Ids of class Any belong to every kind of object.
    if (ClassOf(id) != kind && ClassOf(id) != ChartClass::Any)
        return nullptr;
    // Part ids are in neither table, so assigning to a part ends in an error and its node cannot
    // be replaced.
    for (const auto properties : {WorkingProperties(), Settings()}) {
        // The pointer stays valid because the spans refer to static tables, not to the temporary
        // list.
        if (const auto found = std::ranges::find(properties, id, &PropertySpec::id);
            found != properties.end())
            return &*found;
    }
    return nullptr;
}

} // namespace tessaly::chart
