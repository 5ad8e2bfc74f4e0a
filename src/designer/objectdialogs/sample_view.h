#pragma once

#include "engine/drawobjects/rectangle.h"
#include "ui/forms/painted_controls.h"

#include <QRect>
#include <QSize>

#include <memory>

namespace tessaly {

/// How an object is shown in the room that a sample has.
struct SampleFit {
    QSize size;     ///< Its own when that fits; otherwise smaller, in the same proportions.
    int zoom = 100; ///< For `PaintOptions`. The direction in which more pixels stick out decides.

    bool operator==(const SampleFit&) const = default;
};

SampleFit FigureAspectRatio(QSize object, QSize room);

/// A panel in which a draw object paints itself as it does on the canvas.
class SampleView : public PaintedArea {
public:
    explicit SampleView(QWidget* parent);

    /// Shows an unselected copy of the object.
    void ShowCopyOf(const tsRectangle& object);

    /// That copy. Its box is in the panel's coordinates.
    tsRectangle& Object() const { return *object_; }

    /// A box of that size in the middle of the panel.
    BoundingBox Centred(QSize size) const;

    PaintOptions options;

private:
    void DrawExample(QPainter& painter, const QRect& area) const;

    std::unique_ptr<tsRectangle> object_;
};

} // namespace tessaly
