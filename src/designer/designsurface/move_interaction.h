#pragma once

#include "designer/designsurface/interaction.h"

namespace tessaly {

/// Moves the selection, on the paper and within the stack of bands.
class MoveInteraction final : public Interaction {
public:
    /// `selection` is the selected objects' joined box, and `grip` where the user has taken hold of it.
    MoveInteraction(SectionDesigner& designer, const BoundingBox& selection, QPoint grip);

    void Follow(QPoint pointer) override;
    void Finish() override;
    std::optional<Qt::CursorShape> Pointer() const override { return Qt::SizeAllCursor; }

private:
    QPoint oDragOrigin; ///< Where the outline started.
    QPoint oAnchor;
};

} // namespace tessaly
