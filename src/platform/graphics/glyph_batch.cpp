/*
 * Collects texts on a grid in the typeface's own units and draws them together. The first text
 * fixes the font, the colour and the grid's origin for the whole batch, so Accepts has to be asked
 * before each Add. Simple texts share one glyph array, others keep their shaped runs, and Flush
 * draws it all and empties the batch for the next font.
 */
#include "platform/graphics/glyph_batch.h"

#include "platform/graphics/typeface.h"

#include <QPainter>

#include <cmath>

namespace tessaly {
namespace {

/// Qt keeps glyph positions in 26 bits and a fraction; what lies beyond is far off any paper.
constexpr double GridLimit = 1 << 24;

constexpr double StrikeOutRise = 0.26 * Typeface::Em;

} // namespace

bool GlyphBatch::Accepts(const Font& font, Color color) const
{
    return !typeface_ || (color == color_ && font == font_);
}

void GlyphBatch::Begin(QPointF origin, const Font& font, Color color)
{
    typeface_ = &Typeface::Of(font);
    font_ = font;
    color_ = color;
    const double scale = static_cast<double>(font.EmSize()) / Typeface::Em;
    // A point is scaled first, then turned, then moved to the origin: one Em along an unturned
    // baseline lands EmSize() units to the right of it.
    toUnits_ = font.Rotation().scale(scale, scale) * QTransform::fromTranslate(origin.x(), origin.y());
    fromUnits_ = toUnits_.inverted();
}

void GlyphBatch::Add(const TextOutRecord& text, const Font& font, Color color)
{
    if (!typeface_)
        Begin(text.origin, font, color);
    // Whole numbers are exact enough on this grid, and make a PDF much shorter.
    const QPointF exact = fromUnits_.map(text.origin);
    const QPointF start(std::round(exact.x()), std::round(exact.y()));
    if (start.manhattanLength() > GridLimit)
        return;
    // In grid units: 2 units extra at an em size of 10 make a fifth of Em.
    const double spaceExtra = text.spaceExtra * Typeface::Em / font.EmSize();
    const double width = typeface_->IsSimple(text.text) ? AddSimple(text.text, start, spaceExtra)
                                                        : AddShaped(text.text, start, spaceExtra);
    AddRules(start, width);
}

double GlyphBatch::AddSimple(QStringView text, QPointF start, double spaceExtra)
{
    double x = 0;
    for (const QChar character : text) {
        // The rest of the text is dropped, and the width returned covers what was placed.
        if (std::abs(x) > GridLimit)
            break;
        const Typeface::Glyph glyph = typeface_->GlyphOf(character);
        glyphs_.push_back(glyph.index);
        positions_.emplace_back(start.x() + x, start.y());
        x += character == u' ' ? glyph.advance + spaceExtra : glyph.advance;
    }
    return x;
}

double GlyphBatch::AddShaped(QStringView text, QPointF start, double spaceExtra)
{
    const Typeface::ShapedText shaped = typeface_->Shape(text, spaceExtra);
    for (const QGlyphRun& run : shaped.runs)
        shapedRuns_.emplace_back(start, run);
    return shaped.width;
}

void GlyphBatch::AddRules(QPointF start, double width)
{
    const auto addRule = [&](double offset) {
        // Never thinner than a sixteenth of the em. The offset is that of the rule's middle,
        // positive below the baseline.
        const double thickness = std::max(typeface_->Raw().lineThickness(), Typeface::Em / 16.0);
        rules_.emplace_back(start.x(), start.y() + offset - thickness / 2, width, thickness);
    };
    if (font_.underline)
        addRule(typeface_->Raw().descent() * 0.6);
    if (font_.strikeOut)
        addRule(-StrikeOutRise);
}

void GlyphBatch::Flush(QPainter& painter)
{
    if (!typeface_)
        return;
    const QTransform units = painter.transform();
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    // Joined to the painter's own transformation, not put in its place.
    painter.setTransform(toUnits_, true);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color_.ToQColor());

    QGlyphRun run;
    run.setRawFont(typeface_->Raw());
    // The run only points to these arrays, so they must stay unchanged until it is drawn.
    run.setRawData(glyphs_.data(), positions_.data(), static_cast<int>(glyphs_.size()));
    if (!glyphs_.empty())
        painter.drawGlyphRun({}, run);
    for (const auto& [start, shapedRun] : shapedRuns_)
        painter.drawGlyphRun(start, shapedRun);
    for (const QRectF& rule : rules_)
        painter.fillRect(rule, color_.ToQColor());

    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setTransform(units);
    // Marks the batch as empty, so the next Add begins a new grid.
    typeface_ = nullptr;
    glyphs_.clear();
    positions_.clear();
    shapedRuns_.clear();
    rules_.clear();
}

} // namespace tessaly
