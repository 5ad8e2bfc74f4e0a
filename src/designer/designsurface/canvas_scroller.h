#pragma once

#include <QPoint>

class QScrollBar;

namespace tessaly {

class DesignCanvas;
class tsSection;

/// Scrolls the current section in quarter inches, and keeps the scroll bars in step with its offsets.
/// Without a current section nothing moves.
class CanvasScroller {
public:
    CanvasScroller(DesignCanvas& canvas, QScrollBar& across, QScrollBar& down);

    /// These answer the distance scrolled, in pixels. A step that moves the page ends an in-place edit.
    int HQtrUnitScroll(int steps);
    int VQtrUnitScroll(int steps);

    /// These also bring the section's offset into range.
    void SetHScrollRange();
    void SetVScrollRange();

    /// The rows of the report below the canvas; negative when the canvas has rows to spare.
    int RemainingVerticalScrollDistance() const;

    /// The step in each direction that a drag asks for at this point of the canvas: -1 or 1 near an edge
    /// beyond which there is more to see, else 0.
    QPoint AutoScrollSteps(QPoint canvasPoint) const;

    QScrollBar& HScrollBar() const { return across_.bar; }
    QScrollBar& VScrollBar() const { return down_.bar; }

private:
    /// Positions count quarter inches from 1.
    struct Axis {
        QScrollBar& bar;
        int position = 1; ///< The bar has already moved on when it signals.

        void Show(int newPosition, int positions);
        void SetRange(int& offset, int largestOffset, int unit);
    };

    void Listen(Axis& axis, int (CanvasScroller::*scroll)(int));
    int Scroll(Axis& axis, int steps, int unit, int& offset, int remaining);
    tsSection* Section() const;
    int HUnit() const;
    int VUnit() const;

    DesignCanvas& canvas_;
    Axis across_;
    Axis down_;
};

} // namespace tessaly
