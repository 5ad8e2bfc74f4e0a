#pragma once

#include "designer/designsurface/designer_bar.h"

namespace tessaly {

/// The scale above the band bar and the canvas, in the designer's unit, from the paper's left edge on.
class tsRulerBar : public DesignerBar {
public:
    tsRulerBar(DesignerContext& window, QWidget* parent);

    /// The canvas has scrolled so many pixels to the right; the scale moves with it inside its frame.
    void HorzScroll(int pixels);

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace tessaly
