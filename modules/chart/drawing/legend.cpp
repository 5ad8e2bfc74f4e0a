/*
 * Measures a legend, chooses its place and draws it into a strip cut off the chart's area. The
 * constructor settles the names and their widths once, LayOut only computes from them, and Draw
 * alone changes the area. A layout must therefore be made from the area's size before Draw shrinks
 * it. Series that find no place are summed up in a note, which takes the last cell of the table.
 */
#include "drawing/legend.h"

#include "drawing/chart.h"
#include "drawing/symbols.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace tessaly::chart {
namespace {

using enum ChartPropertyId;

/// No legend has room for more.
constexpr int mostEntries = 200;
/// The part of the area that a legend may take.
constexpr double largestShare = 0.36;

/// The entries of a legend in a table, filled row by row.
struct Layout {
    Side side;
    // Zero means that there is no room, and Draw then leaves the area as it is.
    int cells = 0;
    std::vector<double> columnWidths = {};
    QSizeF size = {};
};

bool IsUpright(Side side)
{
    return side == Side::Left || side == Side::Right;
}

class Legend {
public:
    explicit Legend(Chart& chart);

    bool IsEmpty() const { return names_.empty(); }
    Layout LayOut(LegendPosition position, QSizeF room) const;
    void Draw(const Layout& layout, QRectF& area);

private:
    Layout LayOut(Side side, QSizeF room) const;
    std::vector<double> ColumnWidths(int columns, int cells) const;
    Caption Entry(int cell, int cells) const;
    // The comparison is with all the series, not with the names kept, so the cap on entries leads
    // to a note too: of 250 series, cell 199 is the note and counts the 51 from there on.
    bool IsNote(int cell, int cells) const { return cell == cells - 1 && cells < chart_.data.SeriesCount(); }
    void DrawKey(int series, QPointF left);

    Chart& chart_;
    std::vector<Caption> names_;
    std::vector<double> nameWidths_; ///< measured once, as a layout tries many numbers of columns
    double padding_;
    double spacing_;
    double keyWidth_;
    double rowHeight_;
};

Legend::Legend(Chart& chart)
    : chart_(chart),
      padding_(0.5 * chart.em),
      spacing_(1.1 * chart.em),
      keyWidth_(std::round((chart.type == GraphType::Line ? 1.7 : 0.8) * chart.em)),
      rowHeight_(std::round(1.4 * chart.em))
{
    // Without categories the legend stays empty, whatever the series are called.
    const int count = chart.data.CategoryCount() > 0 ? std::min(chart.data.SeriesCount(), mostEntries) : 0;
    for (int series = 0; series < count; ++series)
        names_.push_back(chart.data.SeriesName(series));

    // Series without names are numbered, and a single one needs no key.
    if (std::ranges::all_of(names_, &Caption::IsEmpty)) {
        if (count == 1)
            names_.clear();
        int number = 0;
        for (Caption& name : names_)
            name.text = QString::number(++number);
    }
    for (const Caption& name : names_)
        nameWidths_.push_back(name.Width());
}

Caption Legend::Entry(int cell, int cells) const
{
    return IsNote(cell, cells) ? names_[cell].Saying(OmissionNote(chart_.data.SeriesCount() - cell))
                               : names_[cell];
}

std::vector<double> Legend::ColumnWidths(int columns, int cells) const
{
    std::vector<double> widths(columns);
    for (int cell = 0; cell < cells; ++cell) {
        double& width = widths[cell % columns];
        // The stored width belongs to the series' name, so the note has to be measured for itself.
        const double entry = IsNote(cell, cells) ? Entry(cell, cells).Width() : nameWidths_[cell];
        width = std::max(width, keyWidth_ + chart_.Gap() + entry);
    }
    return widths;
}

Layout Legend::LayOut(Side side, QSizeF room) const
{
    const int count = static_cast<int>(names_.size());
    const double widthLimit = room.width() * (IsUpright(side) ? largestShare : 1) - 2 * padding_;
    // With an em of 10 and a room 300 high, a legend at the side gets (300 - 5) / 14, so 21 rows,
    // and one below gets (108 - 5) / 14, so 7.
    const int rowLimit =
        static_cast<int>((room.height() * (IsUpright(side) ? 1 : largestShare) - padding_) / rowHeight_);
    if (rowLimit < 1 || widthLimit < keyWidth_ + 2 * chart_.em)
        return {side};

    Layout layout{side};
    double width = 0;
    // Each call overwrites the cells, the column widths and the total width, so the layout
    // returned is the one that was tried last.
    const auto fits = [&](int columns) {
        layout.cells = std::min(count, columns * rowLimit);
        layout.columnWidths = ColumnWidths(columns, layout.cells);
        width = std::reduce(layout.columnWidths.begin(), layout.columnWidths.end(), (columns - 1) * spacing_);
        return width <= widthLimit;
    };
    // Valid only after a call of fits, whose cells it reads. Applied twice it evens out the rows:
    // eight cells in seven columns take two rows, and two rows need only four columns.
    const auto rowsFor = [&](int columns) { return (layout.cells + columns - 1) / columns; };

    // At the side, the search starts with the fewest columns that hold all entries; above or
    // below, with a single row. Once the rows run out, fewer columns also mean fewer cells.
    int columns = IsUpright(side) ? (count + rowLimit - 1) / rowLimit : count;
    columns = std::clamp(static_cast<int>(widthLimit / (keyWidth_ + spacing_)), 1, columns);
    while (!fits(columns) && columns > 1)
        --columns;
    // Four and four look better than seven and one.
    if (const int even = rowsFor(rowsFor(columns)); even < columns && !fits(even))
        fits(columns);
    // Only a single column can still be too wide here; it is narrowed, and Draw fits the captions
    // into it.
    if (width > widthLimit)
        layout.columnWidths = {width = widthLimit};

    layout.size = {width + 2 * padding_,
                   rowsFor(static_cast<int>(layout.columnWidths.size())) * rowHeight_ + padding_};
    return layout;
}

Layout Legend::LayOut(LegendPosition position, QSizeF room) const
{
    switch (position) {
    case LegendPosition::Left: return LayOut(Side::Left, room);
    case LegendPosition::Top: return LayOut(Side::Top, room);
    case LegendPosition::Right: return LayOut(Side::Right, room);
    case LegendPosition::Bottom: return LayOut(Side::Bottom, room);
    case LegendPosition::Best: break;
    }

    // The best place names the most series and then takes the least of what the plot needs.
    const Layout right = LayOut(Side::Right, room);
    const Layout bottom = LayOut(Side::Bottom, room);
    if (right.cells != bottom.cells && std::max(right.cells, bottom.cells) == chart_.data.SeriesCount())
        return right.cells > bottom.cells ? right : bottom;
    // In a room of 400 by 300, a legend 80 wide or 30 high leaves 96000 or 108000, so bars have it
    // at the bottom; a single pie compares 300 with 270 and has it on the right.
    const auto worth = [this](double width, double height) {
        const bool onePie = chart_.type == GraphType::Pie && chart_.data.CategoryCount() == 1;
        return onePie ? std::min(width, height) : width * height;
    };
    return worth(room.width() - right.size.width(), room.height()) >
                   worth(room.width(), room.height() - bottom.size.height())
               ? right
               : bottom;
}

void Legend::Draw(const Layout& layout, QRectF& area)
{
    if (layout.cells == 0)
        return;
    QRectF box({}, layout.size);
    box.moveCenter(Carve(area, layout.side, IsUpright(layout.side) ? box.width() : box.height()).center());
    // The second strip stays blank and keeps the plot off the box.
    Carve(area, layout.side, 1.5 * chart_.Gap());

    const Node& legend = chart_.graph.Part(GraphLegend);
    chart_.easel.Box(
        box, Finish::Outlined(legend.Get<Color>(LegendColorBack), legend.Get<Color>(LegendColorOutLine)));

    // Starts one row too high, as the first cell steps down a row like every cell in the first
    // column.
    QPointF at(0, std::round(box.top() + (padding_ - rowHeight_) / 2));
    for (int cell = 0; cell < layout.cells; ++cell) {
        const std::size_t column = cell % layout.columnWidths.size();
        if (column == 0)
            at = {box.left() + padding_, at.y() + rowHeight_};
        const double width = layout.columnWidths[column];
        const double indent = keyWidth_ + chart_.Gap();
        if (!IsNote(cell, layout.cells))
            DrawKey(cell, at);
        chart_.easel.Write(Entry(cell, layout.cells).Within(width - indent), at + QPointF(indent, 0.5),
                           {TextAnchor::Left, TextAnchor::Middle});
        at.rx() += width + spacing_;
    }
}

void Legend::DrawKey(int series, QPointF left)
{
    const MarkStyle style = chart_.data.Style(series, 0);
    if (chart_.type == GraphType::Line) {
        chart_.easel.Line(left, left + QPointF(keyWidth_, 0),
                          {.width = std::min(style.penWidth, 3), .color = style.line});
        DrawSymbol(chart_.easel, style.symbol, left + QPointF(keyWidth_ / 2, 0), SymbolRadius(chart_.em),
                   style.line);
    } else {
        const QPointF corner = (left - QPointF(0, keyWidth_ / 2)).toPoint();
        chart_.easel.Box({corner, QSizeF(keyWidth_, keyWidth_)}, chart_.FinishOf(style).front);
    }
}

} // namespace

void DrawLegend(Chart& chart, QRectF& area)
{
    const Node& settings = chart.graph.Part(GraphLegend);
    if (!settings.Get<bool>(LegendVisible))
        return;
    // A stored place that matches no case of the switch is treated like the best one.
    if (Legend legend(chart); !legend.IsEmpty())
        legend.Draw(legend.LayOut(LegendPosition{settings.Get<int>(LegendPlace)}, area.size()), area);
}

} // namespace tessaly::chart
