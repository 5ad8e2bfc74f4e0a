/*
 * Measures recorded texts and passes records on to the drawing state.
 */
#include "platform/graphics/page_record.h"

#include "platform/graphics/font_metrics.h"

#include <QTransform>

namespace tessaly {

QRectF TextOutRecord::Cell(const Font& font) const
{
    const FontMetrics metrics(font);
    // Four spaces with a spaceExtra of 1.5 add 6.
    const double width = metrics.Width(text) + spaceExtra * static_cast<double>(text.count(u' '));
    // The baseline starts at (0, 0), so the top is negative.
    return QRectF(0, -metrics.Ascent(), width, metrics.Height());
}

QRectF TextOutRecord::Bounds(const Font& font) const
{
    return font.Rotation().mapRect(Cell(font)).translated(origin);
}

void DrawingState::Apply(const PageRecord& record)
{
    // Picks the Apply overload for the type that the record holds.
    std::visit([this](const auto& step) { Apply(step); }, record);
}

} // namespace tessaly
