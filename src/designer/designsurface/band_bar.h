#pragma once

#include "designer/designsurface/designer_bar.h"
#include "platform/os/guarded.h"

#include <memory>
#include <span>

class QPainter;

namespace tessaly {

class tsBand;

/// The column beside the canvas. It gives each band a scale and, level with the band's caption strip, a
/// button that is dragged to change the band's height.
class tsBandBar : public DesignerBar {
public:
    tsBandBar(DesignerContext& window, QWidget* parent);

    /// The canvas has scrolled so many pixels down; the scales and buttons move with it.
    void VertScroll(int pixels);

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    std::span<const std::unique_ptr<tsBand>> Bands() const;
    int ScrolledRows() const;
    int CanvasRow(const QMouseEvent& event) const;
    /// The band whose area or caption strip holds the row; null when there is none.
    tsBand* BandAt(int row) const;
    tsBand* BandWithButtonAt(int row) const;

    void PaintScale(QPainter& painter, const tsBand& band) const;
    void PaintButton(QPainter& painter, const tsBand& band) const;
    void DisplayMenu(int row);
    /// Ends a drag whose button came up where the bar did not see it, and leaves the band as it was.
    void DropLostDrag();

    GuardedPtr<tsBand> dragged_;
    int nDragPos = 0; ///< Where the last row of the dragged band's strip would go.
};

} // namespace tessaly
