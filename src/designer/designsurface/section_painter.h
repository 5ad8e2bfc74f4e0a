#pragma once

#include <QRect>

class QColor;
class QPainter;

namespace tessaly {

class tsBand;
class tsRectangle;
class tsSection;

/// Paints a part of a section's design view.
class SectionPainter {
public:
    /// The painter works in object coordinates, in which `view` is all that the canvas shows and `update`
    /// what is to be painted.
    SectionPainter(QPainter& painter, const tsSection& section, const QRect& view, const QRect& update);

    /// The paper with its margins and columns, the grid, and the filler below the end of the report.
    void PaintBackground() const;
    /// From back to front, each object cut off at the edges of its band. The text that is being
    /// edited is left out, or its handles would stick out from under the editor.
    void PaintDrawObjects(const tsRectangle* edited) const;
    void PaintCaptionStrips() const;

private:
    void PaintColumn(const tsBand& band) const;
    void PaintGrid(const tsBand& band) const;
    /// The part of the band's rows that is to be painted.
    QRect UpdatedPartOf(const tsBand& band) const;
    /// Fills the columns from `left` up to, but without, `right` in the rows of `area`.
    void FillColumns(const QRect& area, int left, int right, const QColor& color) const;

    QPainter& painter_;
    const tsSection& section_;
    QRect view_;
    QRect update_;
};

} // namespace tessaly
