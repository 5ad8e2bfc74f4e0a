#pragma once

#include "platform/graphics/recorded_page.h"
#include "ui/preview/page_layout.h"

#include <QCursor>
#include <QWidget>

#include <functional>

class QScrollBar;

namespace tessaly {

/// Shows a recorded page at one of three zoom steps. The left mouse button zooms in and the right one out,
/// about the pointer; the arrow keys, the wheel and the bars scroll by quarter inches.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent);

    void SetPaper(const PageGeometry& geometry);
    /// The page is painted from its records, so it must stay until the next one is set. Null is blank paper.
    void SetPage(const RecordedPage* page);
    const RecordedPage* Page() const { return page_; }

    /// While the view is busy, as it is at first, it shows the hourglass and ignores the user.
    void SetBusy(bool busy);

    const PageLayout& Layout() const { return layout_; }
    ZoomStep Zoom() const { return layout_.Zoom(); }
    void SetZoom(ZoomStep zoom);
    /// Both answer whether a step was taken.
    bool ZoomIn();
    bool ZoomOut();

    /// Called whenever the steps that can be taken may have changed.
    std::function<void()> WhenLaidOut;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QScrollBar* AddScrollBar(const char* name, Qt::Orientation orientation, ScrollAxis& axis);
    int BarWidth() const;
    void CalcFormSize();
    void FollowLayout();
    void MouseZoom(QPoint point, Qt::MouseButton button);
    void SetPointer(QPoint point);
    void PaintBkGnd(QPainter& painter) const;
    void PaintPage(QPainter& painter) const;

    PageLayout layout_;
    PageGeometry paper_;
    const RecordedPage* page_ = nullptr;
    bool busy_ = true;
    QCursor zoomPointer_;
    QScrollBar* horizontalBar_;
    QScrollBar* verticalBar_;
};

} // namespace tessaly
