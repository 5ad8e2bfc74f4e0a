/*
 * Reads a graph's columns and rows once, in the constructor, and then answers by series and
 * category. AddTracks turns each column into tracks, and ReadRows steps through the source, adding
 * one label and each track's values for every row. A track keeps its values in one flat list, row
 * after row, which Values cuts into views. Whether rows are categories or series is settled before
 * reading and changes only the lookup, not the storage.
 */
#include "drawing/chart_data.h"

#include "objects/node.h"
#include "objects/palette.h"

#include <algorithm>
#include <cmath>

namespace tessaly::chart {
namespace {

using enum ChartPropertyId;

constexpr Id fillColours[maxColumnDepth] = {ColumnColorFill1, ColumnColorFill2, ColumnColorFill3,
                                            ColumnColorFill4};

/// Keeps sums and differences of the values finite.
double Bounded(double value)
{
    // Not-a-number becomes 0, and an infinity becomes 1e30 with its sign kept.
    constexpr double limit = 1e30;
    return std::isnan(value) ? 0 : std::clamp(value, -limit, limit);
}

void Recolour(MarkStyle& style, Color fill)
{
    style.fill = fill;
    style.secondFill = Shade(fill, secondShade);
    style.line = Shade(fill, outlineShade);
    style.side = Shade(fill, sideShade);
}

MarkStyle StyleOf(const Node& column, int value)
{
    constexpr int thickestPen = 12;
    // Percentages become parts: 150 gives 1.0, and a width of 0 gives 0.01, so that no mark loses
    // its width entirely.
    const auto part = [&](Id id, int least) { return std::clamp(column.Get<int>(id), least, 100) / 100.0; };
    MarkStyle style{.widthX = part(ColumnWidthX, 1),
                    .offsetX = part(ColumnOffsetX, -100),
                    .widthZ = part(ColumnWidthZ, 1),
                    .offsetZ = part(ColumnOffsetZ, -100),
                    .penWidth = std::clamp(column.Get<int>(ColumnPenWidth), 0, thickestPen),
                    .symbol = GraphSymbol{column.Get<int>(ColumnSymbol)}};

    // Sets all four colours first, so that the column's own can replace some of them below; placed
    // later, it would undo them.
    Recolour(style, column.Get<Color>(fillColours[value]));
    style.secondFill = column.Get<Color>(ColumnColorFill2);
    if (value == 0)
        style.line = column.Get<Color>(ColumnColor);
    if (!column.Get<bool>(ColumnAutoShadow))
        style.side = column.Get<Color>(ColumnColorFillShadow);
    return style;
}

} // namespace

ChartData::ChartData(const Node& graph, double em)
    : labelStyle_(Caption::Of({}, graph.Part(GraphAxisX).Part(AxisXLabelFont), em))
{
    const GraphType type{graph.Get<int>(GraphKind)};
    crossed_ = IsCrossed(type, graph.Get<bool>(GraphSkipperRotate));

    const auto columns = std::min<qsizetype>(graph.Get<int>(GraphColumnCount), std::ssize(graph.Children()));
    for (int at = 0; at < columns; ++at)
        AddTracks(*graph.Children()[at], type == GraphType::BarStock || type == GraphType::BarStockHorizontal,
                  em);
    if (!tracks_.empty())
        ReadRows(graph);
}

void ChartData::AddTracks(const Node& column, bool asRange, double em)
{
    const int depth = std::clamp(column.Get<int>(ColumnDepth), 0, maxColumnDepth);
    const Caption title = Caption::Of(column.Get<QString>(ColumnTitle), column.Part(ColumnTitleFont), em);
    // A stock column of 4 values makes one track of depth 4; in other charts it makes four tracks
    // of depth 1. A depth of 0 makes none.
    if (depth == 1 || (asRange && depth > 1)) {
        tracks_.push_back({&column, 0, depth, title, StyleOf(column, 0)});
        return;
    }
    for (int value = 0; value < depth; ++value) {
        const QString name = title.text + QString(" (%1)").arg(value + 1);
        tracks_.push_back({&column, value, 1, title.Saying(name.trimmed()), StyleOf(column, value)});
    }
}

void ChartData::ReadRows(const Node& graph)
{
    const auto skip = graph.Get<ChartCallback::Skip>(GraphSkipper);
    if (!skip)
        return;
    // Passes over the rows to be left out and takes off as many as the callback reports: 10 rows
    // with 3 skipped leave 7. This must happen before the first ReadRow.
    const int rows =
        graph.Get<int>(GraphRowCount) - skip(graph.Handle(), std::max(0, graph.Get<int>(GraphRowsLeftOut)));
    // The first row is read without a step, and each later one needs a step of 1. The count is
    // tested before stepping, so the source is not moved past the last row wanted.
    for (bool more = graph.Get<int>(GraphRowCount) > 0; more;
         more = RowCount() < rows && skip(graph.Handle(), 1) == 1)
        ReadRow(graph.Part(GraphAxisX));
}

void ChartData::ReadRow(const Node& axis)
{
    const auto label = axis.Get<ChartCallback::Label>(AxisXLabel);
    // RowCount() counts these labels, so even a row without a name needs an entry.
    labels_.append(label ? label(axis.Handle()).simplified() : QString());
    for (Track& track : tracks_) {
        // A column split into several tracks is asked once for each of them in every row.
        const auto read = track.column->Get<ChartCallback::Values>(ColumnValues);
        const QuadValue values = read ? read(track.column->Handle()) : QuadValue{};
        for (const double value : std::span(values).subspan(track.firstValue, track.depth))
            track.values.push_back(Bounded(value));
    }
}

std::span<const double> ChartData::Values(int series, int category) const
{
    const Track& track = tracks_[crossed_ ? category : series];
    const std::size_t row = crossed_ ? series : category;
    // With a depth of 4, row 2 starts at index 8. The result is a view, valid only as long as this
    // object and its values.
    return std::span(track.values).subspan(row * track.depth, track.depth);
}

MarkStyle ChartData::Style(int series, int category) const
{
    if (!crossed_)
        return tracks_[series].style;
    MarkStyle style = tracks_[category].style;
    // Replaces all the colours of the column, which is a category here, so that each series keeps
    // one colour across the categories.
    Recolour(style, SeriesColor(series));
    // A symbol tells series apart, so it cannot change along a line.
    style.symbol = tracks_.front().style.symbol;
    return style;
}

} // namespace tessaly::chart
