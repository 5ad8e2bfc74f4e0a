/*
 * Rebuilds a page from calls that each bring the whole drawing state. `state_` mirrors what the
 * records so far add up to, and `Draw` compares the incoming state with it to record just the
 * selections that differ, then the ink. Records enter the page through `Add`, which keeps the
 * mirror in step.
 */
#include "page_collector.h"

#include <utility>

namespace tessaly {

void PageCollector::StartPage(const PageGeometry& geometry)
{
    page_.geometry = geometry;
    page_.records.clear();
    // Each page starts from the default state, so it can be painted without the pages before it.
    state_ = {};
}

void PageCollector::LineTo(const DrawingState& state, int x, int y)
{
    // `Draw` does not compare positions, so the starting point is recorded for each line.
    Add(MoveToRecord{state.position});
    Draw(state, LineToRecord{{x, y}});
}

bool PageCollector::Rectangle(const DrawingState& state, const Edges& box)
{
    return Draw(state, RectangleRecord{box});
}

bool PageCollector::RoundRect(const DrawingState& state, const Edges& box, int cornerWidth, int cornerHeight)
{
    return Draw(state, RoundRectRecord{box, {cornerWidth, cornerHeight}});
}

bool PageCollector::Ellipse(const DrawingState& state, const Edges& box)
{
    return Draw(state, EllipseRecord{box});
}

bool PageCollector::Polygon(const DrawingState& state, const QList<QPoint>& points)
{
    return Draw(state, PolygonRecord{points});
}

void PageCollector::StretchDIB(const DrawingState& state, const Edges& box, const QImage& image)
{
    Draw(state, ImageRecord{image, box});
}

bool PageCollector::ExtTextOut(const DrawingState& state, int, int, const TextOutRecord& text)
{
    return Draw(state, text);
}

bool PageCollector::Draw(const DrawingState& state, PageRecord ink)
{
    // Two boxes with the same new pen give one pen record and two rectangles.
    if (state.pen != state_.pen)
        Add(state.pen);
    if (state.brush != state_.brush)
        Add(state.brush);
    if (state.font != state_.font)
        Add(state.font);
    if (state.background != state_.background)
        Add(state.background);
    if (state.textColor != state_.textColor)
        Add(TextColorRecord{state.textColor});
    if (state.clip != state_.clip)
        Add(ClipRecord{state.clip});
    Add(std::move(ink));
    return true;
}

void PageCollector::Add(PageRecord record)
{
    // Applied first, because the next line moves the record away.
    state_.Apply(record);
    page_.records.push_back(std::move(record));
}

} // namespace tessaly
