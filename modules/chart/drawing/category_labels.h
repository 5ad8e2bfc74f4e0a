#pragma once

#include "drawing/caption.h"

#include <QRectF>

namespace tessaly::chart {

struct Chart;
struct PlotSpace;

/// The names along the category axis. Below a plot they stand level, in two lines or aslant, whichever is the
/// first to fit; when none does, only every nth is written.
class CategoryLabels {
public:
    explicit CategoryLabels(Chart& chart);

    /// Both answer the room that the labels take from the axis, which is at most `limit`.
    double FitBelow(double slot, double limit);
    double FitBeside(double limit);

    /// How far a slanted first label reaches to the left of the plot.
    double Overhang() const { return overhang_; }

    /// At that distance from the axis, and within the bounds.
    void Draw(const PlotSpace& space, double distance, const QRectF& bounds) const;

private:
    enum class Manner { Level, TwoLines, Slanted };

    int StepFor(double needed, double slot) const;
    bool FitInTwoLines(double width) const;
    void DrawBelow(const Caption& label, QPointF at, double pitch, const QRectF& bounds) const;

    Chart& chart_;
    int every_;
    double widest_ = 0;
    double height_ = 0;

    Manner manner_ = Manner::Level;
    int step_ = 1;
    double length_ = 0;
    double overhang_ = 0;
};

} // namespace tessaly::chart
