#pragma once

#include "platform/graphics/page_record.h"

#include <QGlyphRun>
#include <QTransform>

#include <vector>

class QPainter;

namespace tessaly {

class Typeface;

/// Gathers texts of one font and colour so that they reach the painter as a single glyph run, which costs
/// far less than a call for each.
class GlyphBatch {
public:
    /// Whether a text in this font and colour can join those gathered so far.
    bool Accepts(const Font& font, Color color) const;

    void Add(const TextOutRecord& text, const Font& font, Color color);

    /// Draws what was gathered, and is empty again.
    void Flush(QPainter& painter);

private:
    void Begin(QPointF origin, const Font& font, Color color);
    double AddSimple(QStringView text, QPointF start, double spaceExtra);
    double AddShaped(QStringView text, QPointF start, double spaceExtra);
    void AddRules(QPointF start, double width);

    const Typeface* typeface_ = nullptr; ///< Null while the batch is empty.
    Font font_;
    Color color_;
    QTransform toUnits_; ///< Glyphs are placed on the typeface's own grid, from the first text's origin.
    QTransform fromUnits_;
    std::vector<quint32> glyphs_;
    std::vector<QPointF> positions_;
    std::vector<std::pair<QPointF, QGlyphRun>> shapedRuns_;
    std::vector<QRectF> rules_;
};

} // namespace tessaly
