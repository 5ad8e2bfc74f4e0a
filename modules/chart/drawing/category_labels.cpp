/*
 * Chooses how the names along the category axis are written, and writes them. The constructor
 * measures the labels, a fit method stores the layout it settles on, and Draw reads it, so the fit
 * must come first: FitBelow for an upright plot, FitBeside for a horizontal one. Steps are
 * multiples of the label interval, so the labels drawn are among those measured.
 */
#include "drawing/category_labels.h"

#include "drawing/chart.h"
#include "drawing/plot_space.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaly::chart {
namespace {

constexpr int slantAngle = 45;
/// The sine and the cosine of that angle.
constexpr double slant = std::numbers::sqrt2 / 2;

} // namespace

// The inner maximum keeps the clamp's upper bound at 1 or more when there are no categories.
CategoryLabels::CategoryLabels(Chart& chart)
    : chart_(chart),
      every_(std::clamp(chart.graph.Part(Id::GraphAxisX).Get<int>(Id::AxisXLabelEvery), 1,
                        std::max(chart.data.CategoryCount(), 1)))
{
    for (int category = 0; category < chart.data.CategoryCount(); category += every_) {
        if (const Caption label = chart.data.CategoryName(category); !label.IsEmpty()) {
            widest_ = std::max(widest_, label.Width());
            height_ = std::max(height_, label.Height());
        }
    }
}

/// A multiple of the label interval that gives each label the room it needs.
int CategoryLabels::StepFor(double needed, double slot) const
{
    double multiple = std::ceil(needed / (slot * every_));
    // Among many rows every 150th is easier to follow than every 137th.
    if (multiple > 10) {
        // Rounds up to a multiple of half a power of ten: 13 has a unit of 5 and becomes 15.
        const double unit = std::pow(10, std::floor(std::log10(multiple))) / 2;
        multiple = std::ceil(multiple / unit) * unit;
    }
    // A step past every label that there is at all serves as well as any larger one.
    const int most = chart_.data.CategoryCount() / every_ + 1;
    return every_ * static_cast<int>(std::clamp(multiple, 1.0, static_cast<double>(most)));
}

bool CategoryLabels::FitInTwoLines(double width) const
{
    for (int category = 0; category < chart_.data.CategoryCount(); category += every_) {
        const Caption label = chart_.data.CategoryName(category);
        if (label.Width() <= width)
            continue;
        const auto lines = label.InTwoLines();
        if (!lines || lines->first.Width() > width || lines->second.Width() > width)
            return false;
    }
    return true;
}

double CategoryLabels::FitBelow(double slot, double limit)
{
    const double room = slot * every_ - chart_.Gap();
    // Slanted text takes (length + height) * slant of the room below. Solved for the length, a
    // limit of 70 and a height of 14 leave about 85.
    const double slantedLength = std::min(widest_, limit / slant - height_);
    const int levelStep = StepFor(widest_ + 2 * chart_.Gap(), slot);
    // Measured across the text, slanted neighbours lie only slot * slant apart, hence the
    // division; the extra 5 percent is air between them.
    const int slantedStep = StepFor(1.05 * height_ / slant, slot);

    manner_ = Manner::Level;
    step_ = every_;
    overhang_ = 0;
    if (widest_ <= room)
        return height_;
    // Labels are cut short rather than turned where turning would show no more of them.
    if (2 * height_ <= limit &&
        (room > std::clamp(limit / slant - height_, 4 * chart_.em, 9 * chart_.em) || FitInTwoLines(room))) {
        // Also reached when some label does not fit: in a room this wide, two lines are preferred
        // to slanting, and DrawBelow cuts what is still too long.
        manner_ = Manner::TwoLines;
        return 2 * height_;
    }
    // If slanting leaves out no further labels, it pays for names wider than 2 em. Otherwise the
    // level step must be more than three times the slanted one, such as 7 against 2.
    const bool slantShowsMore = slantedStep == every_ ? widest_ > 2 * chart_.em : levelStep > 3 * slantedStep;
    if (!slantShowsMore || slantedLength < std::min(widest_, 2.5 * chart_.em)) {
        step_ = levelStep;
        return height_;
    }

    manner_ = Manner::Slanted;
    step_ = slantedStep;
    length_ = slantedLength;
    // The first label's run to the left of its slot's middle, less the half slot up to the plot's
    // edge: a width of 60, a height of 14 and a slot of 20 give about 37. It is negative when the
    // label ends inside the plot.
    overhang_ = (std::min(chart_.data.CategoryName(0).Width(), length_) + height_ / 2) * slant - slot / 2;
    return (length_ + height_) * slant;
}

double CategoryLabels::FitBeside(double limit)
{
    return length_ = std::min(widest_, limit);
}

void CategoryLabels::Draw(const PlotSpace& space, double distance, const QRectF& bounds) const
{
    const int step = space.horizontal ? StepFor(height_, space.Slot()) : step_;
    for (int category = 0; category < space.categories; category += step) {
        const Caption label = chart_.data.CategoryName(category);
        const QPointF at =
            space.At(space.Along(category + 0.5) + 0.5, space.CategoryAxisLevel()) - space.Up() * distance;
        if (space.horizontal)
            chart_.easel.Write(label.Within(length_), at, {TextAnchor::Right, TextAnchor::Middle});
        else
            DrawBelow(label, at, space.Slot() * step, bounds);
    }
}

void CategoryLabels::DrawBelow(const Caption& label, QPointF at, double pitch, const QRectF& bounds) const
{
    Easel& easel = chart_.easel;
    if (manner_ == Manner::Slanted) {
        // The longest text that still ends about at the left bound, so the first labels may be cut
        // shorter than later ones.
        const double toEdge = (at.x() - bounds.left()) / slant - height_ / 2 + 1;
        easel.Write(label.Within(std::min(length_, toEdge)), at + QPointF(0, height_ * slant / 2),
                    {TextAnchor::Right, TextAnchor::Middle}, slantAngle);
        return;
    }

    constexpr TextAnchor hanging{TextAnchor::Center, TextAnchor::Top};
    const double toEdges = 2 * (std::min(at.x() - bounds.left(), bounds.right() - at.x()) + chart_.Gap());
    const double room = pitch - chart_.Gap();
    const auto lines =
        manner_ == Manner::TwoLines && label.Width() > room ? label.InTwoLines() : std::nullopt;
    if (lines) {
        easel.Write(lines->first.Within(room), at, hanging);
        easel.Write(lines->second.Within(room), at + QPointF(0, height_), hanging);
    } else if (step_ == every_ || label.Width() <= toEdges) {
        // When the step leaves labels out, one that would cross the bounds is dropped; when it
        // leaves out none, such a label is cut instead.
        easel.Write(label.Within(std::min(room, toEdges)), at, hanging);
    }
}

} // namespace tessaly::chart
