#pragma once

#include <QGroupBox>
#include <QWidget>

#include <functional>

class QPainter;

namespace tessaly {

/// A group box whose caption interrupts its frame, whatever the style: the tables leave no room for one
/// above.
class GroupFrame : public QGroupBox {
public:
    enum class Shape { Box, Line };

    GroupFrame(QWidget* parent, Shape shape) : QGroupBox(parent), shape_(shape) {}

    /// Where the caption is drawn; empty without one.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_;
};

/// An area that a function paints.
class PaintedArea : public QWidget {
public:
    using QWidget::QWidget;

    /// An error that it raises is written into the area, as no dialog can open while painting.
    std::function<void(QPainter& painter, const QRect& area)> paint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tessaly
