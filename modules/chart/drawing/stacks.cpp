/*
 * Draws each category as one bar of pieces piled on each other. PiecesOf computes the pieces of a
 * category from the data, and both ValueRange and Draw go through it, so the scale and the picture
 * agree. The pieces are not kept between calls.
 */
#include "drawing/bar_marks.h"
#include "drawing/chart.h"
#include "drawing/value_labels.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Bars on top of each other, in their values or in percent.

namespace tessaly::chart {
namespace {

/// Positive values are piled up from zero and negative ones down.
class Stacks final : public BarMarks {
public:
    using BarMarks::BarMarks;

    Range ValueRange() const override;
    // The labels go inside the pieces, so the scale needs no room for them.
    double LabelReach(const PlotSpace&, QSizeF) const override { return 0; }
    void Draw(const PlotSpace& space, ValueLabels* labels, QSizeF widestLabel) override;

private:
    struct Piece {
        int series;
        double from;
        double to;
    };

    std::vector<Piece> PiecesOf(int category) const;
};

/// From the lowest to the highest.
std::vector<Stacks::Piece> Stacks::PiecesOf(int category) const
{
    double total = 0;
    for (int series = 0; series < data_.SeriesCount(); ++series)
        total += std::abs(data_.Value(series, category));

    std::vector<Piece> pieces;
    double above = 0;
    double below = 0;
    for (int series = 0; series < data_.SeriesCount(); ++series) {
        const double value = data_.Value(series, category);
        if (value == 0)
            continue;
        // A reference, so the pile of that sign grows with each piece. Values of 3, -1 and 4 have
        // a total of 8 and in percent give 0 to 37.5, -12.5 to 0 and 37.5 to 87.5. The total is
        // not 0 here, because zeros were skipped.
        double& end = value > 0 ? above : below;
        const double start = end;
        end += chart_.type == GraphType::StackedPercent ? value / total * 100 : value;
        pieces.push_back({series, std::min(start, end), std::max(start, end)});
    }
    std::ranges::sort(pieces, {}, &Piece::from);
    return pieces;
}

Range Stacks::ValueRange() const
{
    Range range;
    range.Include(0);
    for (int category = 0; category < data_.CategoryCount(); ++category) {
        for (const Piece& piece : PiecesOf(category)) {
            range.Include(piece.from);
            range.Include(piece.to);
        }
    }
    // With nothing but zeros, or no data, the percent axis still runs to 100.
    if (chart_.type == GraphType::StackedPercent && range.Span() == 0)
        range.Include(100);
    return range;
}

void Stacks::Draw(const PlotSpace& space, ValueLabels* labels, QSizeF widestLabel)
{
    const bool turned = widestLabel.width() > Pitch(space, 1);
    for (int category = 0; category < space.categories; ++category) {
        for (const Piece& piece : PiecesOf(category)) {
            // Level moves values beyond the scale onto its ends, so a piece that lies wholly
            // outside would be flattened against the edge.
            if (piece.to <= space.scale.min || piece.from >= space.scale.max)
                continue;
            const MarkStyle style = data_.Style(piece.series, category);
            const Lane lane = LaneOf(space, category, 0, 1, style);
            DrawBar(space, lane, piece.from, piece.to, style);
            // The label shows the value itself, also where the piece is drawn in percent.
            if (labels)
                labels->PutInside(data_.Value(piece.series, category),
                                  lane.Front(space, piece.from, piece.to), chart_.FinishOf(style).front.fill,
                                  {}, turned);
        }
    }
}

} // namespace

std::unique_ptr<Marks> MakeStacks(Chart& chart)
{
    return std::make_unique<Stacks>(chart);
}

} // namespace tessaly::chart
