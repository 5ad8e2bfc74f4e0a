#pragma once

#include "drawing/caption.h"
#include "engine/graphs/chart_codes.h"

#include <QStringList>

#include <span>
#include <vector>

namespace tessaly::chart {

class Node;

/// How a bar, a point or a slice looks.
struct MarkStyle {
    Color fill;
    Color secondFill; ///< Of a stock bar that has fallen.
    Color line;
    Color side;
    /// As parts of the room that the mark has.
    double widthX;
    double offsetX;
    double widthZ;
    double offsetZ;
    int penWidth;
    GraphSymbol symbol;
};

/// A graph's rows, read once through its callbacks, and seen as series over categories.
///
/// A track is what one column gives to a chart: all its values for stock bars, else one of them. Straight,
/// the tracks are the series and the rows the categories; crossed, it is the other way round.
class ChartData {
public:
    /// Names are set at the size `em`.
    ChartData(const Node& graph, double em);

    int SeriesCount() const { return crossed_ ? RowCount() : TrackCount(); }
    int CategoryCount() const { return crossed_ ? TrackCount() : RowCount(); }
    Caption SeriesName(int series) const { return crossed_ ? RowName(series) : tracks_[series].name; }
    Caption CategoryName(int category) const { return crossed_ ? tracks_[category].name : RowName(category); }

    /// At least one value, and all finite.
    std::span<const double> Values(int series, int category) const;
    double Value(int series, int category) const { return Values(series, category).front(); }
    MarkStyle Style(int series, int category) const;

private:
    struct Track {
        const Node* column;
        int firstValue;
        int depth;
        Caption name;
        MarkStyle style;
        std::vector<double> values = {};
    };

    int RowCount() const { return static_cast<int>(labels_.size()); }
    int TrackCount() const { return static_cast<int>(tracks_.size()); }
    Caption RowName(int row) const { return labelStyle_.Saying(labels_[row]); }

    void AddTracks(const Node& column, bool asRange, double em);
    void ReadRows(const Node& graph);
    void ReadRow(const Node& axis);

    bool crossed_;
    Caption labelStyle_;
    QStringList labels_;
    std::vector<Track> tracks_;
};

} // namespace tessaly::chart
