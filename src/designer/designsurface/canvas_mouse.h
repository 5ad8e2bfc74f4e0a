#pragma once

#include <QPoint>
#include <QTimer>

#include <memory>
#include <optional>

class QMouseEvent;

namespace tessaly {

class DesignCanvas;
class Interaction;
class SectionDesigner;

/// Turns the mouse events of the canvas into selections and interactions, and scrolls while one of those
/// rests near an edge.
class CanvasMouse {
public:
    explicit CanvasMouse(DesignCanvas& canvas);
    ~CanvasMouse();

    void MouseButtonDown(SectionDesigner& designer, const QMouseEvent& event);
    void MouseButtonDoubleClick(SectionDesigner& designer, const QMouseEvent& event);
    void MouseMove(SectionDesigner& designer, const QMouseEvent& event);
    void MouseButtonUp();

    /// Null between interactions.
    const Interaction* Running() const { return interaction_.get(); }
    /// Ends a running interaction without any effect.
    void Cancel();

    /// Shows the pointer of the running interaction, or else of the tool.
    void ShowPointer();

private:
    // Points are in object coordinates.
    void MouseLButtonDown(SectionDesigner& designer, QPoint point, bool shift);
    void MouseRButtonDown(SectionDesigner& designer, QPoint point);
    void PressWithPointer(SectionDesigner& designer, QPoint point, bool shift);
    void StartMoveIfDragged(SectionDesigner& designer);
    void MouseDrag(SectionDesigner& designer);
    void AutoScroll(const SectionDesigner& designer);

    void Start(std::unique_ptr<Interaction> interaction);
    std::unique_ptr<Interaction> Stop();

    DesignCanvas& canvas_;
    std::unique_ptr<Interaction> interaction_;
    std::optional<QPoint> grip_; ///< Where the left button is holding an object that may yet be moved.
    QPoint pointer_;             ///< On the canvas.
    bool overStrip_ = false;
    QTimer scrollPause_;
};

} // namespace tessaly
