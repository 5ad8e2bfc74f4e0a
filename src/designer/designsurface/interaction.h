#pragma once

#include "engine/drawobjects/rectangle.h"

#include <QPoint>

#include <memory>
#include <optional>

namespace tessaly {

class SectionDesigner;

/// One drag of the mouse on the canvas. Until it is finished only an outline follows the pointer, so one that
/// is simply destroyed has changed nothing. Points and boxes are in object coordinates.
class Interaction {
public:
    virtual ~Interaction() = default;

    virtual void Follow(QPoint pointer) = 0;
    /// The button has been released.
    virtual void Finish() = 0;

    /// The area beyond which following the pointer, and so scrolling, is of no use.
    virtual std::optional<BoundingBox> Limits() const { return std::nullopt; }
    /// Without one, the tool's pointer stays.
    virtual std::optional<Qt::CursorShape> Pointer() const { return std::nullopt; }

    const tsRectangle& Outline() const { return *outline_; }

protected:
    Interaction(SectionDesigner& designer, DrawObjectType shape, const BoundingBox& box);

    /// Whether the outline is so small that the user has only clicked.
    bool IsMereClick() const;

    SectionDesigner& designer_;
    std::unique_ptr<tsRectangle> outline_;
};

} // namespace tessaly
