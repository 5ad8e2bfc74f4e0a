#pragma once

#include <QPoint>

// What the arrow keys do. A direction is one pixel across or down, either way.

namespace tessaly {

class SectionDesigner;

/// Moves the selection to the next grid line while the report snaps, else by a pixel, or further while the
/// key is held. The objects stay in their bands.
void NudgeSelection(SectionDesigner& designer, QPoint direction, bool held);

/// Moves the primary object's right or lower edge, or the end of a line, by a pixel.
void ResizePrimaryObject(SectionDesigner& designer, QPoint direction);

} // namespace tessaly
