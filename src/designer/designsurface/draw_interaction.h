#pragma once

#include "designer/designsurface/interaction.h"

namespace tessaly {

class tsBand;

/// Draws a new object, inside the band in which the drag began.
class DrawInteraction final : public Interaction {
public:
    DrawInteraction(SectionDesigner& designer, DrawObjectType type, tsBand& band, QPoint start);

    void Follow(QPoint pointer) override;
    void Finish() override;
    std::optional<BoundingBox> Limits() const override;

private:
    DrawObjectType type_;
    tsBand& band_;
};

} // namespace tessaly
