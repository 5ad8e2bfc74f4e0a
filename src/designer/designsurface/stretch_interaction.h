#pragma once

#include "designer/designsurface/interaction.h"

namespace tessaly {

class tsBand;

/// Resizes an object by one of its handles, inside the band in which that was pressed.
class StretchInteraction final : public Interaction {
public:
    StretchInteraction(SectionDesigner& designer, tsRectangle& object, StretchHandle handle, tsBand& band);

    void Follow(QPoint pointer) override;
    void Finish() override;
    std::optional<BoundingBox> Limits() const override;
    std::optional<Qt::CursorShape> Pointer() const override;

private:
    bool StretchesLine() const { return outline_->ObjType() == DrawObjectType::Line; }

    GuardedPtr<tsRectangle> object_;
    StretchHandle handle_;
    tsBand& band_;
    BoundingBox start_; ///< The object's box, from the corner that stays put.
};

} // namespace tessaly
