#pragma once

#include "designer/context/work_tool.h"

#include <QWidget>

#include <memory>
#include <vector>

class QScrollBar;

namespace tessaly {

class CanvasMouse;
class CanvasScroller;
class DesignerContext;
class FieldDrop;
class InPlaceEdit;
class SectionDesigner;
class tsSection;

/// The work area of a designer window. It shows the report's current section and takes the user's input.
///
/// Canvas coordinates are this widget's own pixels. Unscrolled, its upper left pixel shows the paper's left
/// edge on the first row of the first band.
class DesignCanvas : public QWidget {
public:
    /// `frame` becomes the parent. A field that is dragged over any part of it, a bar for instance, is still
    /// being dropped. The canvas sets the scroll bars' ranges and listens to them.
    DesignCanvas(DesignerContext& window, QWidget& frame, QScrollBar& across, QScrollBar& down);
    ~DesignCanvas() override;

    DesignerContext& Window() const { return window_; }
    /// The current section's designer; null while there is no current section.
    SectionDesigner* Current();

    // What the window passes on. A switch of background mode leaves the section and enters it again.

    void SectionLeft(tsSection& section);
    void SectionEntered(tsSection& section);
    void BandsStacked(tsSection& section);

    WorkTool Tool() const { return nWorkTool; }
    void SetTool(WorkTool tool);

    CanvasScroller& Scroller() const { return *scroller_; }
    InPlaceEdit& Edit() const { return *oEdit; }
    /// The page has moved by the distance: the pixels follow, and only what comes into view is painted.
    void PageScrolled(QPoint distance);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    /// Fits the scroll bars and the in-place edit to the section's present extent and the canvas's size.
    void FitView();
    /// The designer that keys act on; null while the mouse or the in-place edit is at work.
    SectionDesigner* IdleDesigner();

    DesignerContext& window_;
    WorkTool nWorkTool = WorkTool::Pointer;
    std::vector<std::unique_ptr<SectionDesigner>> designers_; ///< Each section keeps its selection.
    std::unique_ptr<CanvasScroller> scroller_;
    std::unique_ptr<CanvasMouse> mouse_;
    std::unique_ptr<FieldDrop> fieldDrop_;
    std::unique_ptr<InPlaceEdit> oEdit;
};

} // namespace tessaly
