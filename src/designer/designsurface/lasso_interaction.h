#pragma once

#include "designer/designsurface/interaction.h"

namespace tessaly {

/// The rubber band, which selects all that it touches.
class LassoInteraction final : public Interaction {
public:
    LassoInteraction(SectionDesigner& designer, QPoint start);

    void Follow(QPoint pointer) override;
    void Finish() override;
};

} // namespace tessaly
